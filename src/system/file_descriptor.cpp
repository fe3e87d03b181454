// SPDX-License-Identifier: GPL-3.0-or-later
// File descriptors through the POSIX calls, retried where a signal interrupted them.
#include "system/file_descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Only what differs between the kinds of access; the constructor adds O_CLOEXEC to every one of
// them.
int flagsOf(FileDescriptor::Access access) {
  using Access = FileDescriptor::Access;
  switch (access) {
    case Access::Read:
      return O_RDONLY;
    case Access::ReadNoWait:
      // With O_NONBLOCK, opening a pipe that has no writer returns at once instead of waiting for
      // one.
      return O_RDONLY | O_NONBLOCK;
    case Access::ReadNoWaitNoLink:
      return O_RDONLY | O_NONBLOCK | O_NOFOLLOW;
    case Access::Folder:
      return O_RDONLY | O_DIRECTORY;
    case Access::Lock:
      return O_RDWR | O_NONBLOCK | O_NOFOLLOW;
    case Access::CreateLock:
      return O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW;
    case Access::Append:
      return O_WRONLY | O_APPEND;
    case Access::CreateNew:
      // O_EXCL makes the check for the name and the creation one step, so two programs cannot both
      // make the file.
      return O_WRONLY | O_CREAT | O_EXCL;
    case Access::CreateNewAppend:
      return O_WRONLY | O_CREAT | O_EXCL | O_APPEND;
    case Access::ReplaceAppend:
      return O_WRONLY | O_CREAT | O_TRUNC | O_APPEND;
  }
  return O_RDONLY;
}

}  // namespace

// The mode 0600 counts only where the flags hold O_CREAT; an existing file keeps its own. A failed
// open leaves -1 in fd_, which valid() reports.
FileDescriptor::FileDescriptor(const std::filesystem::path& path, Access access)
    : fd_(::open(path.c_str(), flagsOf(access) | O_CLOEXEC, 0600)) {}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this check, moving an object onto itself would close its own file.
  if (this != &other) {
    reset();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// Setting -1 afterwards makes a second call harmless, as when the destructor follows an explicit
// reset().
void FileDescriptor::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<std::uint64_t> FileDescriptor::regularFileSize() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::uint64_t> FileDescriptor::ownRegularFileSize() const {
  struct stat status {};
  // The owner is compared with the effective user, the one whose rights the program acts with.
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

std::optional<FileIdentity> FileDescriptor::identity() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // The change time is taken as well because a program can set the modification time back, while
  // the system moves the change time on its own.
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),          static_cast<std::uint64_t>(status.st_ino),
                      static_cast<std::uint64_t>(status.st_size),         status.st_mtim.tv_sec,
                      static_cast<std::uint32_t>(status.st_mtim.tv_nsec), status.st_ctim.tv_sec,
                      static_cast<std::uint32_t>(status.st_ctim.tv_nsec)};
}

std::optional<std::size_t> FileDescriptor::read(char* into, std::size_t size) const {
  for (;;) {
    const ssize_t got = ::read(fd_, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

std::optional<std::size_t> FileDescriptor::readSomeAt(std::uint64_t offset, char* into, std::size_t size) const {
  for (;;) {
    const ssize_t got = ::pread(fd_, into, size, static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

// A short read is continued where it stopped. With 10 bytes asked for and 6 left in the file, the
// first round takes 6, the second gets 0 and the result is false, with those 6 already in the
// buffer.
bool FileDescriptor::readAt(std::uint64_t offset, char* into, std::size_t size) const {
  while (size > 0) {
    const ssize_t got = ::pread(fd_, into, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

// The system may take only part of the bytes, so the rest is offered again. On false, an earlier
// part may already be in the file.
bool FileDescriptor::writeAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FileDescriptor::syncData() const { return ::fdatasync(fd_) == 0; }

bool FileDescriptor::syncFolder() const { return ::fsync(fd_) == 0; }

// Offset 0 with length 0 means the whole file up to its end. This gives no promise that anything
// is on the disk; syncData() does that.
void FileDescriptor::startWriteBack() const { (void)::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE); }

bool FileDescriptor::truncate(std::uint64_t size) const { return ::ftruncate(fd_, static_cast<off_t>(size)) == 0; }

FileDescriptor::LockResult FileDescriptor::tryLock() const {
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return LockResult::Taken;
  // An interrupted call counts as held by another, so that a caller who polls, like FolderLock,
  // tries again instead of going on without the lock.
  return errno == EWOULDBLOCK || errno == EINTR ? LockResult::HeldByAnother : LockResult::NotPossible;
}
