// Whether a folder is the user's own: the journals trust nothing that another user could have put there.
#pragma once

#include <filesystem>

enum class FolderOwner {
  Own,      // a folder (not a link to one) of the user's, which nobody else may write to
  Missing,  // nothing of that name
  Other,    // anything else: another user's, writable by anyone, a link, a file
};

FolderOwner folderOwner(const std::filesystem::path& folder);
