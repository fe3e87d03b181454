// SPDX-License-Identifier: GPL-3.0-or-later
// Folder locks through flock on the folder itself.
#include "system/folder_lock.h"

#include <thread>

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : folder_(folder.empty() ? std::filesystem::path(".") : folder, FileDescriptor::Access::Folder) {
  if (!folder_.valid()) return;
  // Polled rather than waited for without end: anyone who can read a shared folder can lock it,
  // and the window must not hang on that.
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const FileDescriptor::LockResult result = folder_.tryLock();
    if (result != FileDescriptor::LockResult::HeldByAnother) return;
    if (std::chrono::steady_clock::now() >= giveUp) {
      busy_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
