// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own source files under src/, read whole, for the tests that hold rules over them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct SourceFile {
  std::string path;  // "src/room/file.cpp"
  std::string room;  // the folder under src/
  std::string text;
};

inline std::vector<SourceFile> sourceFiles() {
  namespace fs = std::filesystem;
  const fs::path source = PINWERK_SOURCE_DIR "/src";
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    const std::string relative = fs::relative(entry.path(), source).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({"src/" + relative, relative.substr(0, relative.find('/')), text.str()});
  }
  return files;
}

// The rules a test found broken, one a line in order, for its failure message.
inline std::string reportOf(std::vector<std::string> broken) {
  std::sort(broken.begin(), broken.end());
  std::string report;
  for (const auto& b : broken) report += b + "\n";
  return report;
}
