// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 <-> Unicode: the one complete table that every text crossing the core's edge goes through.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace windows1252 {

// Bytes 0x80 to 0x9F; every other byte is its own code point.
inline constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Unicode code point of one Windows-1252 byte. The five bytes the code page leaves
// undefined map to the C1 control of the same value, so every byte round-trips.
char32_t toUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when the code page cannot hold it.
constexpr std::optional<unsigned char> fromUnicode(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// UTF-8 text to Windows-1252 bytes; nothing when a character has no byte (or the UTF-8 is broken).
std::optional<std::string> fromUtf8(std::string_view utf8);

// UTF-8 text to Windows-1252 bytes for showing it: a character without a byte, and every byte of
// broken UTF-8, becomes "?".
std::string fromUtf8Lossy(std::string_view utf8);

// Windows-1252 bytes to UTF-8 text.
std::string toUtf8(std::string_view bytes);

// The code points of UTF-8 text, for readers that look at characters Windows-1252 cannot hold before
// the text is converted; nothing where the bytes are no UTF-8.
std::optional<std::u32string> codePointsOfUtf8(std::string_view utf8);

// The lower-case letter of a Windows-1252 byte (the byte itself where there is none).
char toLower(char byte);

}  // namespace windows1252
