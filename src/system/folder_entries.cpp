// SPDX-License-Identifier: GPL-3.0-or-later
// Folder entries through std::filesystem, its errors taken as answers.
#include "system/folder_entries.h"

#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> folderEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  // The error is looked at before the iterator is used, after opening the folder as well as after
  // each step, so a failure ends the loop and keeps the entries collected so far.
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    entries.push_back(it->path());
  }
  return entries;
}

bool somethingAt(const fs::path& path) {
  std::error_code error;
  // Only a clear "not found" counts as nothing there: where the system refuses to look, the type
  // is none and the answer is true.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

bool plainFileAt(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

bool existsAt(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool sameFile(const fs::path& first, const fs::path& second) {
  std::error_code error;
  return fs::equivalent(first, second, error);
}

std::optional<fs::file_time_type> lastWriteTime(const fs::path& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  // On failure the time returned is only a placeholder, so the error decides.
  if (error) return std::nullopt;
  return time;
}

bool makeFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories returns false also when the folder already exists, so success is read from
  // the error instead.
  return !error;
}

bool renameEntry(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

void removeEntry(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
}

void removeTree(const fs::path& path) {
  std::error_code error;
  // A link inside the tree is removed itself; what it points to stays.
  fs::remove_all(path, error);
}
