// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file through a temporary one in its folder: written, flushed to the disk, then put in place.
#include "system/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>

#include "system/background_close.h"
#include "text/failure.h"
#include "text/file_names.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannotCreate(const fs::path& path) {
  throw Failure(fillMessage(messages::kCannotCreate, shownName(path)));
}

[[noreturn]] void writeFailed() { throw Failure(messages::kWriteError); }

// Out of space or the device failing is a write error; anything else means no file of that name can
// be made there.
[[noreturn]] void placingFailed(const fs::path& asNamed) {
  if (errno == ENOSPC || errno == EIO || errno == EDQUOT || errno == EFBIG) writeFailed();
  cannotCreate(asNamed);
}

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A link in a sticky folder that anyone may write to may have been planted by anyone; it is
// followed only when it belongs to the user or to the folder's owner.
bool mayFollow(const fs::path& link, const struct stat& linkStatus) {
  struct stat folder {};
  if (::stat(folderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The file that saving to `path` replaces: the path itself or, link by link, the file a symbolic
// link points to (which need not exist yet). Nothing when a link may not be followed, or when the
// links go round in circles.
std::optional<fs::path> savingTarget(const fs::path& path) {
  constexpr int kMaxLinks = 40;
  fs::path current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    if (!mayFollow(current, status)) return std::nullopt;
    std::error_code error;
    const fs::path pointsTo = fs::read_symlink(current, error);
    if (error) return std::nullopt;
    current = pointsTo.is_absolute() ? pointsTo : folderOf(current) / pointsTo;
  }
  return std::nullopt;
}

// A name beside the target that no file has yet: the target's own name with a random tail, unless
// that grows past what a folder entry can hold.
fs::path temporaryName(const fs::path& target) {
  constexpr std::size_t kMaxEntryName = 255;
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string tail = ".";
  for (int i = 0; i < 6; ++i) tail += kLetters[random() % (sizeof kLetters - 1)];
  const std::string ownName = target.filename().native();
  return folderOf(target) / (ownName.size() + tail.size() <= kMaxEntryName ? ownName + tail : ".pinwerk" + tail);
}

// The new file until it has become the target, closed (and, while it has a name of its own,
// removed) on every way out. Where the file system allows it the file has no name while it is
// written, so that a program killed on the way leaves nothing behind; it is named only when whole.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // False when the folder takes no new file.
  bool create(const fs::path& target) {
    // Naming the file later goes through /proc; file systems that cannot hold a file without a
    // name refuse O_TMPFILE, and a temporary file with a name of its own is made instead.
    if (::access("/proc/self/fd", X_OK) == 0) {
      fd_ = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (fd_ >= 0) return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path name = temporaryName(target);
      fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        path_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }
  int fd() const { return fd_; }

  void write(std::string_view chunk) {
    while (!chunk.empty()) {
      const ssize_t written = ::write(fd_, chunk.data(), chunk.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) writeFailed();
      chunk.remove_prefix(static_cast<std::size_t>(written));
      wrote(static_cast<std::size_t>(written));
    }
  }

  void send(const TextBuffer& text, std::size_t offset, std::size_t size) {
    if (!text.sendTo(fd_, offset, size)) writeFailed();
    wrote(size);
  }

  // The data reaches the disk before the file takes the target's place, or a crash could leave an
  // empty file where the old one was.
  void replace(const fs::path& target, const fs::path& asNamed) {
    if (::fsync(fd_) != 0) writeFailed();
    if (path_.empty()) giveName(target, asNamed);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) writeFailed();
    if (path_ != target && ::rename(path_.c_str(), target.c_str()) != 0) placingFailed(asNamed);
    path_.clear();
  }

 private:
  // The disk starts on what was written while the rest is still being written, a stretch at a time,
  // so that the flush before the file takes its place waits only for the last stretches, not for all
  // of it: writing a file and then flushing it, as copying and syncing does, takes the sum of both.
  void wrote(std::size_t bytes) {
    constexpr std::size_t kStretch = std::size_t{8} << 20;
    written_ += bytes;
    if (written_ - writtenBack_ < kStretch) return;
    (void)::sync_file_range(fd_, static_cast<off_t>(writtenBack_), static_cast<off_t>(written_ - writtenBack_),
                            SYNC_FILE_RANGE_WRITE);
    writtenBack_ = written_;
  }

  // A new target takes the file's name at once; an existing one is replaced by a rename, which
  // linking cannot do, from a name beside it.
  void giveName(const fs::path& target, const fs::path& asNamed) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      path_ = target;
      return;
    }
    for (int attempt = 0; errno == EEXIST && attempt < 100; ++attempt) {
      const fs::path name = temporaryName(target);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        path_ = name;
        return;
      }
    }
    placingFailed(asNamed);
  }

  int fd_ = -1;
  fs::path path_;
  std::size_t written_ = 0;
  std::size_t writtenBack_ = 0;  // where the disk was last told to start
};

mode_t processUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

void syncFolder(const fs::path& folder) {
  // Makes the new name itself last; the file's bytes are safe already, so a failure here is not one
  // of saving.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void writeFileAtomically(const fs::path& path, const std::function<void(const ChunkSink& sink)>& produce) {
  writeTextFileAtomically(path, [&](const FileSink& sink) { produce(sink.put); });
}

void writeTextFileAtomically(const fs::path& path, const std::function<void(const FileSink& sink)>& produce) {
  if (!path.has_filename()) cannotCreate(path);
  const auto found = savingTarget(path);
  if (!found) cannotCreate(path);
  const fs::path& target = *found;

  struct stat previous {};
  const bool existed = ::stat(target.c_str(), &previous) == 0;
  if (existed && (S_ISDIR(previous.st_mode) || ::access(target.c_str(), W_OK) != 0)) cannotCreate(path);

  TemporaryFile temporary;
  if (!temporary.create(target)) cannotCreate(path);
  // The temporary file is private; a replaced file keeps its permissions and owner, a new one gets
  // what the umask leaves. Failing at this is no reason to lose the save.
  if (existed && S_ISREG(previous.st_mode)) {
    // Where the old owner cannot be kept, set-user and set-group rights are not carried over.
    const bool sameOwner = ::fchown(temporary.fd(), previous.st_uid, previous.st_gid) == 0;
    (void)::fchmod(temporary.fd(), previous.st_mode & (sameOwner ? 07777 : 0777));
  } else {
    (void)::fchmod(temporary.fd(), 0666 & ~processUmask());
  }

  produce({[&](std::string_view chunk) { temporary.write(chunk); },
           [&](const TextBuffer& text, std::size_t offset, std::size_t size) { temporary.send(text, offset, size); }});
  // Replacing a large file frees its blocks when its last name goes, which takes tens of milliseconds
  // at a hundred megabytes and a quarter of a second at a gigabyte; the flush of the folder would wait
  // for it too. Held open, it is freed when closed, on a thread of its own once the save is done.
  const int previousFile = existed ? ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC) : -1;
  try {
    temporary.replace(target, path);
  } catch (...) {
    if (previousFile >= 0) ::close(previousFile);
    throw;
  }
  syncFolder(folderOf(target));
  if (previousFile >= 0) closeInBackground(previousFile);
}
