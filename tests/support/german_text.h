// SPDX-License-Identifier: GPL-3.0-or-later
// German expectations of the tests, written in UTF-8 and compared as the Windows-1252 bytes the core holds.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "text/windows1252.h"

// Converted at run time, so that a test can build its text; a character outside the code page fails it.
inline std::string de(std::string_view utf8) {
  auto bytes = windows1252::fromUtf8(utf8);
  if (!bytes) throw std::logic_error("test text outside Windows-1252");
  return *bytes;
}
