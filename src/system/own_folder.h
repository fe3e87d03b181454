// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a folder is the user's own: the journals trust nothing that another user could have put there.
#pragma once

#include <filesystem>

enum class FolderOwner {
  Own,               // a folder (not a link to one) of the user's, which nobody else may write to
  Missing,           // nothing of that name
  OtherUser,         // a folder of another user's
  WritableByOthers,  // a folder of the user's that others may write to
  Other,             // anything else: a link, a file, a name that cannot be looked at
};

FolderOwner folderOwner(const std::filesystem::path& folder);
