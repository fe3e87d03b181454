// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the MIME types of the kinds of file the program opens, one a line, for the packaging files.
#include <cstdio>

#include "category/file_kinds.h"

int main() {
  for (const std::string_view type : mimeTypes()) {
    std::printf("%.*s\n", static_cast<int>(type.size()), type.data());
  }
  return std::ferror(stdout) != 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
