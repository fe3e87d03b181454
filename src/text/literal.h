// SPDX-License-Identifier: GPL-3.0-or-later
// Literals of our own in Windows-1252, converted from the UTF-8 source text while compiling.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/windows1252.h"

namespace windows1252 {

// A UTF-8 string literal as Windows-1252 bytes. The conversion runs while compiling: a character
// that the code page cannot hold, or broken UTF-8, stops the build at the literal.
template <std::size_t N>
class Literal {
 public:
  consteval Literal(const char (&utf8)[N]) {  // NOLINT: converts implicitly, as the literal it stands for
    std::size_t at = 0;
    while (at + 1 < N) {  // N counts the closing zero
      const auto lead = static_cast<unsigned char>(utf8[at]);
      const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
      if (lead >= 0x80 && (lead & 0xC0) == 0x80) throw "broken UTF-8 in a literal";
      char32_t codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
      for (std::size_t i = 1; i <= extra; ++i) {
        if (at + i + 1 >= N) throw "broken UTF-8 in a literal";
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80) throw "broken UTF-8 in a literal";
        codePoint = codePoint << 6 | (next & 0x3F);
      }
      const auto byte = fromUnicode(codePoint);
      if (!byte) throw "a character of this literal is outside Windows-1252";
      bytes_[size_++] = static_cast<char>(*byte);
      at += extra + 1;
    }
  }

  constexpr operator std::string_view() const { return {bytes_, size_}; }  // NOLINT: stands in for the text
  operator std::string() const { return std::string(bytes_, size_); }      // NOLINT: stands in for the text

 private:
  char bytes_[N] = {};
  std::size_t size_ = 0;
};

}  // namespace windows1252
