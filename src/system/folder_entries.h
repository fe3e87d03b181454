// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of folders by name: looking, listing, renaming and removing, none of which throws.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The paths of the folder's entries, in the system's order; nothing where the folder cannot be read,
// and only those before the failure where reading fails part-way.
std::vector<std::filesystem::path> folderEntries(const std::filesystem::path& folder);
// Whether anything stands at `path`: a file, a folder, a link (not followed, even a dangling one).
bool somethingAt(const std::filesystem::path& path);
// Whether `path` is a regular file itself, not a link to one.
bool plainFileAt(const std::filesystem::path& path);
// Whether `path` names a file or folder, a link followed: a dangling link names nothing.
bool existsAt(const std::filesystem::path& path);

// Whether both paths name the same file, links followed; false where either cannot be looked at.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

// When the file or folder (a link followed) was last written; nothing where the system does not tell.
std::optional<std::filesystem::file_time_type> lastWriteTime(const std::filesystem::path& path);
// Makes the folder and those above it that are missing: false when one cannot be made.
bool makeFolders(const std::filesystem::path& folder);
// Renames an entry, replacing a file of the new name: false when the system refuses.
bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file or an empty folder, or a folder with everything in it, as far as the system lets it.
void removeEntry(const std::filesystem::path& path);
void removeTree(const std::filesystem::path& path);
