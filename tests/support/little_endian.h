// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian fields appended to a byte string, for building picture files in tests.
#pragma once

#include <cstdint>
#include <string>

inline void put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
