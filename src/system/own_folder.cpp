// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of a folder through lstat.
#include "system/own_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// One lstat call decides everything, so a link is judged as itself and gives Other. Ownership
// comes before the write bit: another user's world-writable folder is OtherUser, not
// WritableByOthers.
FolderOwner folderOwner(const std::filesystem::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return errno == ENOENT ? FolderOwner::Missing : FolderOwner::Other;
  if (!S_ISDIR(status.st_mode)) return FolderOwner::Other;
  if (status.st_uid != ::geteuid()) return FolderOwner::OtherUser;
  if ((status.st_mode & S_IWOTH) != 0) return FolderOwner::WritableByOthers;
  return FolderOwner::Own;
}
