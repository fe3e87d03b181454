// Windows-1252 <-> Unicode: the one complete table that every text crossing the core's edge goes through.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace windows1252 {

// The Unicode code point of one Windows-1252 byte. The five bytes the code page leaves
// undefined map to the C1 control of the same value, so every byte round-trips.
char32_t toUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> fromUnicode(char32_t codePoint);

// UTF-8 text to Windows-1252 bytes; nothing when a character has no byte (or the UTF-8 is broken).
std::optional<std::string> fromUtf8(std::string_view utf8);

// UTF-8 text to Windows-1252 bytes for showing it: a character without a byte, and every byte of
// broken UTF-8, becomes "?".
std::string fromUtf8Lossy(std::string_view utf8);

// Windows-1252 bytes to UTF-8 text.
std::string toUtf8(std::string_view bytes);

// The lower-case letter of a Windows-1252 byte (the byte itself where there is none).
char toLower(char byte);

// For literals of our own that are known to be Windows-1252-clean: fails loudly otherwise.
std::string literal(std::string_view utf8);

}  // namespace windows1252
