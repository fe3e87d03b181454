// SPDX-License-Identifier: GPL-3.0-or-later
// File names: paths are the system's own names; the window's Windows-1252 texts meet them only here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A name the window holds (a category name with ".bmp", a proposed file name) as a path of the file
// system, which spells names in UTF-8. Every Windows-1252 text has such a spelling.
std::filesystem::path fileSystemPath(const std::string& windows1252Name);

// The path as a failure message shows it, in Windows-1252: a character the code page lacks, or a
// byte that is no UTF-8, shows as "?". Only for showing: files are reached by the path itself.
std::string shownName(const std::filesystem::path& path);

// A name of the file system as a Windows-1252 text, or nothing when a character has no byte there.
std::optional<std::string> windows1252Name(const std::string& fileSystemName);
