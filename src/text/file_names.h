// File names: the window's Windows-1252 texts as paths of the file system, which speaks UTF-8.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path fileSystemPath(const std::string& windows1252Name);
