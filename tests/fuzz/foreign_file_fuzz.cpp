// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: opening another program's file. Whatever the bytes, the readers give a category file,
// object lines of exactly eight fields, or a German failure, never a crash or a hang.
#include <string>

#include "category/import_file.h"
#include "fuzz/fuzz_check.h"
#include "text/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(bytesOf(data, size));
  std::optional<ImportedCategory> category;
  try {
    category = importedCategory("fuzz", bytes, std::nullopt);
  } catch (const Failure& failure) {
    require(failure.message().find("fuzz") != std::string::npos, "a failure names the file");
    return 0;
  }
  if (!category) return 0;
  std::size_t lines = 0;
  std::size_t commas = 0;
  for (std::size_t at = 0; at < category->text.size(); ++at) {
    const char c = category->text[at];
    require(c != '\0' && c != '\n', "no NUL and no bare line break inside a line");
    if (c == ',') ++commas;
    if (c != '\r') continue;
    require(at + 1 < category->text.size() && category->text[at + 1] == '\n', "every line ends with CR LF");
    require(commas == 7, "every line has eight fields");
    commas = 0;
    ++lines;
    ++at;
  }
  require(commas == 0, "the text ends with a line break");
  require(lines == category->count, "one line per object counted");
  return 0;
}
