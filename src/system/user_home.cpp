// SPDX-License-Identifier: GPL-3.0-or-later
// The home folder through getpwuid.
#include "system/user_home.h"

#include <pwd.h>
#include <unistd.h>

std::optional<std::filesystem::path> homeFolderOfUser() {
  const passwd* user = ::getpwuid(::getuid());
  if (user == nullptr) return std::nullopt;
  return std::filesystem::path(user->pw_dir);
}
