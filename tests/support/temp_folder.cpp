// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary folders for tests that work on real files.
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "text/file_names.h"

// Creates a uniquely named folder, makes it the current one, and undoes both on destruction.
// Relative paths in a test therefore land inside it. The current folder belongs to the whole
// process, so nested instances must end in reverse order.
TempFolder::TempFolder() : previousCurrent_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pinwerk-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previousCurrent_, ignored);
  // A test may have taken rights away from the folder, and without them remove_all could not
  // delete its contents.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::file(const std::string& name) const { return path_.string() + "/" + name; }

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(fileSystemPath(file(name)), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(fileSystemPath(file(name)), std::ios::binary);
  // Keeps a missing file from passing as an empty one.
  if (!in) throw std::runtime_error("cannot read " + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
