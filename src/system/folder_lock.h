// SPDX-License-Identifier: GPL-3.0-or-later
// A lock on a folder between programs, held while a category's two files are written there.
#pragma once

#include <chrono>
#include <filesystem>

#include "system/file_descriptor.h"

// Locks the folder against every other FolderLock on it, in this program or another, until it is
// destroyed. Takes no file of its own, so nothing is left behind, whatever ends the program.
class FolderLock {
 public:
  // Waits at most `patience` for a lock that another holds. A folder that cannot be opened for
  // reading, or whose file system keeps no locks, is not locked: what is written there then goes
  // ahead as it would without the lock.
  FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);

  // True when another held the lock for longer than the patience allowed.
  bool busy() const { return busy_; }

 private:
  FileDescriptor folder_;
  bool busy_ = false;
};
