// SPDX-License-Identifier: GPL-3.0-or-later
// The most memory a process has held: its peak resident set plus the text it holds in memory files.
#pragma once

#include <fstream>
#include <string>

// The peak resident set (VmHWM) misses the pages of a memory file that are not mapped in: the line list
// keeps the text read in one, and its pages are only mapped in as they are read. Adding the unmapped part
// of every memory file mapped gives a bound that counts each byte held at least once.
inline long peakHeldKib(const std::string& process = "self") {
  long peak = 0;
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6));
  }
  std::ifstream smaps("/proc/" + process + "/smaps");
  bool memoryFile = false;
  long size = 0;
  for (std::string line; std::getline(smaps, line);) {
    if (line.find("/memfd:") != std::string::npos) {
      memoryFile = true;
    } else if (memoryFile && line.rfind("Size:", 0) == 0) {
      size = std::stol(line.substr(5));
    } else if (memoryFile && line.rfind("Rss:", 0) == 0) {
      peak += size - std::stol(line.substr(4));
      memoryFile = false;
    }
  }
  return peak;
}
