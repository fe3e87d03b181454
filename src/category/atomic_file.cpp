// Replacing a file through a temporary file in its folder: written, flushed to the disk, renamed over it.
#include "category/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "shell/failure.h"
#include "text/file_names.h"
#include "text/windows1252.h"

namespace {

[[noreturn]] void cannotCreate(const std::string& name) {
  throw Failure(fillMessage("Datei %s kann nicht erstellt werden", name));
}

[[noreturn]] void writeFailed() { throw Failure(windows1252::literal("Stream-Schreibfehler")); }

// The temporary file until it has become the target: closed and removed on every way out.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // mkstemp's pattern, "...XXXXXX"; false when the folder takes no new file.
  bool create(std::string pattern) {
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    path_ = std::move(pattern);
    return true;
  }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  void write(std::string_view chunk) {
    while (!chunk.empty()) {
      const ssize_t written = ::write(fd_, chunk.data(), chunk.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) writeFailed();
      chunk.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // The data reaches the disk before the rename makes it the target, or a crash could leave an
  // empty file where the old one was.
  void flushAndClose() {
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed) writeFailed();
  }

  void renameTo(const std::filesystem::path& target, const std::string& name) {
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      // Out of space or the device failing is a write error; anything else means no file of that
      // name can be made there.
      if (errno == ENOSPC || errno == EIO || errno == EDQUOT || errno == EFBIG) writeFailed();
      cannotCreate(name);
    }
    path_.clear();
  }

 private:
  int fd_ = -1;
  std::string path_;
};

// Saving over a symbolic link replaces the file it points to and keeps the link.
std::filesystem::path resolvedTarget(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  std::error_code error;
  auto real = std::filesystem::canonical(path, error);
  return error ? path : real;
}

mode_t processUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The temporary file's name: the target's own name with a random tail, unless that grows past what a
// folder entry can hold, so that a target name near the limit still gets its temporary file.
std::string temporaryPattern(const std::filesystem::path& target) {
  constexpr std::size_t kMaxEntryName = 255;
  const std::string ownName = target.filename().string();
  const std::string entry = ownName.size() + 7 <= kMaxEntryName ? ownName + ".XXXXXX" : ".pinwerk.XXXXXX";
  return (target.parent_path() / entry).string();
}

void syncFolder(const std::filesystem::path& folder) {
  // Makes the rename itself last; the file's bytes are safe already, so a failure here is not one of saving.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void writeFileAtomically(const std::string& name, const std::function<void(const ChunkSink& sink)>& produce) {
  const std::filesystem::path asNamed = fileSystemPath(name);
  if (!asNamed.has_filename()) cannotCreate(name);
  const std::filesystem::path target = resolvedTarget(asNamed);

  struct stat previous {};
  const bool existed = ::stat(target.c_str(), &previous) == 0;
  if (existed && (S_ISDIR(previous.st_mode) || ::access(target.c_str(), W_OK) != 0)) cannotCreate(name);

  TemporaryFile temporary;
  if (!temporary.create(temporaryPattern(target))) cannotCreate(name);
  // mkstemp makes the file private; a replaced file keeps its permissions and owner, a new one gets
  // what the umask leaves. Failing at this is no reason to lose the save.
  if (existed && S_ISREG(previous.st_mode)) {
    // Where the old owner cannot be kept, set-user and set-group rights are not carried over.
    const bool sameOwner = ::fchown(temporary.fd(), previous.st_uid, previous.st_gid) == 0;
    (void)::fchmod(temporary.fd(), previous.st_mode & (sameOwner ? 07777 : 0777));
  } else {
    (void)::fchmod(temporary.fd(), 0666 & ~processUmask());
  }

  produce([&](std::string_view chunk) { temporary.write(chunk); });
  temporary.flushAndClose();
  temporary.renameTo(target, name);
  syncFolder(target.parent_path());
}
