// SPDX-License-Identifier: GPL-3.0-or-later
// A new folder with a name no other has, for this program alone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Makes `parent`/`prefix` followed by six random characters, open to the user alone; nothing when it
// cannot be made.
std::optional<std::filesystem::path> makeTemporaryFolder(const std::filesystem::path& parent,
                                                         const std::string& prefix);
