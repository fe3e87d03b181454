// SPDX-License-Identifier: GPL-3.0-or-later
// The user's home folder as the system's user database has it.
#pragma once

#include <filesystem>
#include <optional>

// Nothing when the database has no entry for the user running the program.
std::optional<std::filesystem::path> homeFolderOfUser();
