// SPDX-License-Identifier: GPL-3.0-or-later
// make_category <lines> <file>: writes a category file of generated object lines with CR LF breaks.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "category_generator.h"

// Checks the arguments, then collects the generated lines in a buffer that goes to the file
// whenever it reaches 1 MiB, so memory use does not grow with the line count. One flag carries a
// failed write through to the exit status.
int main(int argc, char** argv) {
  std::size_t count = 0;
  const char* const countText = argc == 3 ? argv[1] : "";
  const char* const countEnd = countText + std::strlen(countText);
  if (argc != 3 || std::from_chars(countText, countEnd, count).ptr != countEnd || countText == countEnd) {
    std::fprintf(stderr, "usage: make_category <lines> <file>\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  std::string buffer;
  bool ok = true;
  generateObjectLines(count, [&](std::string_view line) {
    buffer += line;
    buffer += "\r\n";
    if (buffer.size() >= (1u << 20)) {
      // After a failure nothing more is written, but the buffer is still emptied.
      ok = ok && std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
      buffer.clear();
    }
  });
  ok = ok && std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
  // Closing comes first in the condition so that it happens even after a failed write; it can
  // itself fail while flushing.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
