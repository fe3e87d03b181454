// SPDX-License-Identifier: GPL-3.0-or-later
// Between the file system's names and the window's Windows-1252 texts.
#include "text/file_names.h"

#include "text/windows1252.h"

std::filesystem::path fileSystemPath(const std::string& windows1252Name) {
  return std::filesystem::path(windows1252::toUtf8(windows1252Name));
}

std::string shownName(const std::filesystem::path& path) { return windows1252::fromUtf8Lossy(path.native()); }

std::optional<std::string> windows1252Name(const std::string& fileSystemName) {
  return windows1252::fromUtf8(fileSystemName);
}
