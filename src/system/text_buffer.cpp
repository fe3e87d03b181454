// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a text into a memory file, sealing it and mapping it read-only.
#include "system/text_buffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

namespace {

[[noreturn]] void fail(const char* what) {
  // Every way a memory file fails for its size is running out of memory.
  if (errno == ENOMEM || errno == ENOSPC || errno == EFBIG || errno == EDQUOT) throw std::bad_alloc();
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : file_(std::exchange(other.file_, -1)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      sealed_(std::exchange(other.sealed_, false)),
      source_(std::exchange(other.source_, std::nullopt)) {}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
  if (this != &other) {
    release();
    file_ = std::exchange(other.file_, -1);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    sealed_ = std::exchange(other.sealed_, false);
    source_ = std::exchange(other.source_, std::nullopt);
  }
  return *this;
}

TextBuffer::~TextBuffer() { release(); }

void TextBuffer::release() noexcept {
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
  if (file_ >= 0) ::close(file_);
  file_ = -1;
  data_ = nullptr;
  size_ = 0;
  sealed_ = false;
  source_.reset();
}

void TextBuffer::append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (file_ < 0) {
    file_ = ::memfd_create("text", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file_ < 0) fail("memfd_create");
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(file_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail("write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
    size_ += static_cast<std::size_t>(written);
  }
}

void TextBuffer::seal() {
  if (sealed_) return;
  if (file_ >= 0) {
    if (::fcntl(file_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) fail("seal");
    void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, file_, 0);
    if (mapped == MAP_FAILED) fail("mmap");
    data_ = static_cast<const char*>(mapped);
  }
  sealed_ = true;
}

std::size_t TextBuffer::copy(std::size_t offset, char* into, std::size_t size) const {
  if (offset >= size_) return 0;
  size = std::min(size, size_ - offset);
  for (std::size_t done = 0; done < size;) {
    const ssize_t got = ::pread(file_, into + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // A sealed memory file holds every byte; anything else is the system failing.
    if (got <= 0) throw std::system_error(got < 0 ? errno : EIO, std::generic_category(), "pread");
    done += static_cast<std::size_t>(got);
  }
  return size;
}

bool TextBuffer::writeTo(const FileDescriptor& file) const { return sendTo(file.fd_, 0, size_); }

bool TextBuffer::sendTo(int file, std::size_t offset, std::size_t size) const {
  if (offset > size_ || size > size_ - offset) return false;
  auto at = static_cast<off_t>(offset);
  const auto end = static_cast<off_t>(offset + size);
  while (at < end) {
    const ssize_t sent = ::sendfile(file, file_, &at, static_cast<std::size_t>(end - at));
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
  }
  return true;
}

FileDescriptor TextBuffer::sharedFile() const {
  FileDescriptor shared;
  if (file_ < 0) return shared;
  shared.fd_ = ::fcntl(file_, F_DUPFD_CLOEXEC, 0);
  if (shared.fd_ < 0) throw std::system_error(errno, std::generic_category(), "dup");
  return shared;
}
