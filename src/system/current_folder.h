// SPDX-License-Identifier: GPL-3.0-or-later
// The process's current folder.
#pragma once

#include <filesystem>

// Makes `folder` the current folder; where the system refuses, the current folder stays as it was.
void changeCurrentFolder(const std::filesystem::path& folder);
