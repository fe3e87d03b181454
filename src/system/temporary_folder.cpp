// SPDX-License-Identifier: GPL-3.0-or-later
// New folders through mkdtemp.
#include "system/temporary_folder.h"

#include <cstdlib>

// mkdtemp overwrites the six X's in place, so the pattern needs a writable string, which then
// holds the created folder's path.
std::optional<std::filesystem::path> makeTemporaryFolder(const std::filesystem::path& parent,
                                                         const std::string& prefix) {
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return pattern;
}
