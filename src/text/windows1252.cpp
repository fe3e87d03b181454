// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 table and the UTF-8 conversions built on it.
#include "text/windows1252.h"

#include <utility>

namespace windows1252 {
namespace {

// Converts between UTF-8 and Windows-1252 and lower-cases Windows-1252 bytes. Reading UTF-8 goes
// through decodeUtf8, where a length of 0 marks broken input; its callers then either give up or
// put "?" in its place. Writing UTF-8 passes each byte through toUnicode to appendUtf8, which
// needs no four-byte form because the table's largest code point is 0x2122.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t toUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

namespace {

// The code point that starts at utf8[at] and the count of its bytes; a count of 0 where the bytes
// are no UTF-8.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  char32_t cp = 0;
  std::size_t extra = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07;
    extra = 3;
  } else {
    return {0, 0};
  }
  // The last byte of the sequence is at index at + extra, so a sequence cut off by the end of the
  // text is refused before the loop reads past it.
  if (at + extra >= utf8.size()) return {0, 0};
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  return {cp, extra + 1};
}

}  // namespace

std::optional<std::string> fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, length] = decodeUtf8(utf8, i);
    if (length == 0) return std::nullopt;
    const auto byte = fromUnicode(cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    i += length;
  }
  return out;
}

std::string fromUtf8Lossy(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, length] = decodeUtf8(utf8, i);
    const auto byte = length == 0 ? std::nullopt : fromUnicode(cp);
    out += byte ? static_cast<char>(*byte) : '?';
    // After a broken byte only that one is skipped, so "K\xE4se" gives "K?se": the "s" that broke
    // the sequence is read again by itself.
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string toUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::u32string> codePointsOfUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, length] = decodeUtf8(utf8, i);
    if (length == 0) return std::nullopt;
    out += cp;
    i += length;
  }
  return out;
}

char toLower(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  // 0xD7 is the multiplication sign, which lies among the capitals but has no lower-case form.
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 0x20);
  if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);
  // The lower-case partner of 0x9F lies outside the 0x80 block, at 0xFF, so no fixed offset fits.
  if (b == 0x9F) return static_cast<char>(0xFF);
  return byte;
}

}  // namespace windows1252
