// SPDX-License-Identifier: GPL-3.0-or-later
// The current folder through std::filesystem::current_path.
#include "system/current_folder.h"

#include <system_error>

void changeCurrentFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);
}
