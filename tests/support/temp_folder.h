// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder for a test, made the current folder while it lives, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A file's full path inside the folder, as the window's Windows-1252 text (the folder's name is ASCII).
  std::string file(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previousCurrent_;
};
