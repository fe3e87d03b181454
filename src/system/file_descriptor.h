// SPDX-License-Identifier: GPL-3.0-or-later
// An open file of the system, closed by its owner, and the operations the program does on one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// What tells a regular file apart from the same name holding other bytes later: a change of its
// content moves its times, and a file put in its place has another number.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::uint32_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::uint32_t changedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileDescriptor {
 public:
  // How a file is opened. Every one is closed when a program is started from this one; a file made
  // is the user's alone (0600).
  enum class Access {
    Read,
    // Reading without waiting: a pipe or device put where a file was expected cannot hang the window.
    ReadNoWait,
    // The same, and a link in the file's place is not followed: the open fails.
    ReadNoWaitNoLink,
    // A folder, to lock it or to make its entries last.
    Folder,
    // A file to lock, made where it is missing when so asked; never through a link, never waiting.
    Lock,
    CreateLock,
    // Writing at the end of a file that exists.
    Append,
    // A new file; fails where the name is taken. With Append, every write goes to its end.
    CreateNew,
    CreateNewAppend,
    // A file made, or emptied where it exists, written at its end.
    ReplaceAppend,
  };
  enum class LockResult { Taken, HeldByAnother, NotPossible };

  FileDescriptor() = default;
  // Not valid() when the file cannot be opened so.
  FileDescriptor(const std::filesystem::path& path, Access access);
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(); }

  bool valid() const { return fd_ >= 0; }
  void reset();

  // The size of a regular file; nothing for anything else (pipe, device, folder), or when the system
  // does not tell.
  std::optional<std::uint64_t> regularFileSize() const;
  // The same, only for a file that belongs to the user running the program.
  std::optional<std::uint64_t> ownRegularFileSize() const;
  // A regular file's identity; nothing for anything else, or when the system does not tell.
  std::optional<FileIdentity> identity() const;
  // Reads at most `size` bytes: how many were read, 0 at the end, nothing when reading failed.
  std::optional<std::size_t> read(char* into, std::size_t size) const;
  // Reads at most `size` bytes from `offset` on, leaving the file's position alone: how many were read,
  // 0 at the end, nothing when reading failed.
  std::optional<std::size_t> readSomeAt(std::uint64_t offset, char* into, std::size_t size) const;
  // Reads exactly `size` bytes from `offset` on, leaving the file's position alone: false when there
  // are fewer or reading failed.
  bool readAt(std::uint64_t offset, char* into, std::size_t size) const;
  // False when not every byte could be written.
  bool writeAll(std::string_view bytes) const;
  // Waits until the bytes written are on the disk (and the size, where it changed): false when they
  // are not. The folder's form also makes the folder's entries last.
  bool syncData() const;
  bool syncFolder() const;
  // Starts writing the file back to the disk without waiting for it.
  void startWriteBack() const;
  bool truncate(std::uint64_t size) const;
  // An exclusive lock between programs, taken without waiting; it goes with the descriptor (or the
  // process). NotPossible: the file system keeps no locks, or the descriptor is not valid.
  LockResult tryLock() const;

 private:
  friend class TextBuffer;  // sends its memory files' bytes into one

  int fd_ = -1;
};
