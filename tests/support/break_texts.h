// SPDX-License-Identifier: GPL-3.0-or-later
// Short texts of every kind of line break, with a NUL and without, to cut anywhere.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> textsOfEveryBreak() {
  return {
      "a,1\r\nbb,2\r\n",
      "a\nb\rc\r\nd",
      "a\r\r\nb\r",
      "\r\n\r\n\n\r",
      "x\r",
      std::string("ab\r\ncd\0e\r\nf", 11),
      std::string("\0a\r\n", 4),
      "",
  };
}
