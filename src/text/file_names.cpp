// Converting the window's file names for the file system.
#include "text/file_names.h"

#include "text/windows1252.h"

std::filesystem::path fileSystemPath(const std::string& windows1252Name) {
  return std::filesystem::path(windows1252::toUtf8(windows1252Name));
}
