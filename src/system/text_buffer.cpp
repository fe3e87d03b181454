// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a text into memory files, sealing them and mapping them read-only side by side.
#include "system/text_buffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

// Keeps a text in memory files that pass through two phases: append and appendFrom fill the one
// file that prepare creates, then seal or joined locks the files against change and maps them for
// view. Each piece records where its file begins in the whole text, and copy and sendTo use that
// to turn a text offset into a file and a position there, without touching the mapping. A buffer
// shares its pieces with its SharedText readers, so the files close when the last holder goes.
// fail reads errno, so nothing may change errno before it runs.
[[noreturn]] void fail(const char* what) {
  // Every way a memory file fails for its size is running out of memory.
  if (errno == ENOMEM || errno == ENOSPC || errno == EFBIG || errno == EDQUOT) throw std::bad_alloc();
  throw std::system_error(errno, std::generic_category(), what);
}

void sealFile(int file) {
  if (::fcntl(file, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) fail("seal");
}

// The piece holding byte `offset`: the last one starting at or before it.
const TextPieces::Piece& pieceAt(const TextPieces& text, std::size_t offset) {
  // Finds the first piece starting after the offset and steps back one. With pieces at 0 and 8192,
  // offset 8191 gives the first and 8192 the second. This needs a piece at 0, so the list must not
  // be empty.
  const auto after = std::upper_bound(text.pieces.begin(), text.pieces.end(), offset,
                                      [](std::size_t at, const TextPieces::Piece& piece) { return at < piece.at; });
  return *(after - 1);
}

}  // namespace

TextPieces::~TextPieces() {
  for (const Piece& piece : pieces) ::close(piece.file);
}

std::optional<std::size_t> TextPieces::copy(std::size_t offset, char* into, std::size_t size) const {
  if (pieces.empty()) return 0;
  const Piece& last = pieces.back();
  const std::size_t total = last.at + last.size;
  if (offset >= total) return 0;
  size = std::min(size, total - offset);
  // One round reads from one piece at most. With pieces of 8192 and 100 bytes, copying 250 bytes
  // from 8000 is first cut to 250, then reads 192 from the first and 58 from the second.
  for (std::size_t done = 0; done < size;) {
    const Piece& piece = pieceAt(*this, offset + done);
    const std::size_t within = offset + done - piece.at;
    const std::size_t wanted = std::min(size - done, piece.size - within);
    const ssize_t got = ::pread(piece.file, into + done, wanted, static_cast<off_t>(within));
    if (got < 0 && errno == EINTR) continue;
    // A sealed memory file holds every byte; anything else is the system failing.
    if (got <= 0) {
      // A read of zero bytes sets no errno, yet TextBuffer::copy builds its exception from it.
      if (got == 0) errno = EIO;
      return std::nullopt;
    }
    done += static_cast<std::size_t>(got);
  }
  return size;
}

bool SharedText::readAt(std::size_t offset, char* into, std::size_t size) const {
  // Reading nothing succeeds even for a reader without pieces.
  if (size == 0) return true;
  if (!pieces_) return false;
  const std::optional<std::size_t> got = pieces_->copy(offset, into, size);
  return got && *got == size;
}

// The source is left empty and unsealed with a null data_, so its destructor does not unmap the
// view that now belongs here.
TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : pieces_(std::move(other.pieces_)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)),
      sealed_(std::exchange(other.sealed_, false)),
      source_(std::exchange(other.source_, std::nullopt)) {}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
  if (this != &other) {
    release();
    pieces_ = std::move(other.pieces_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
    sealed_ = std::exchange(other.sealed_, false);
    source_ = std::exchange(other.source_, std::nullopt);
  }
  return *this;
}

TextBuffer::~TextBuffer() { release(); }

void TextBuffer::release() noexcept {
  // Before sealing, size_ already counts bytes while data_ is still null, so the mapping has a
  // length of its own.
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), mapped_);
  // Drops only this buffer's share; a SharedText still holding the pieces keeps the files open and
  // readable.
  pieces_.reset();
  data_ = nullptr;
  size_ = 0;
  mapped_ = 0;
  sealed_ = false;
  source_.reset();
}

void TextBuffer::prepare() {
  if (pieces_) return;
  auto pieces = std::make_shared<TextPieces>();
  // Room is made before the file exists, so push_back cannot throw and leave the descriptor
  // without an owner.
  pieces->pieces.reserve(1);
  const int file = ::memfd_create("text", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (file < 0) fail("memfd_create");
  pieces->pieces.push_back({file, 0, 0});
  pieces_ = std::move(pieces);
}

void TextBuffer::append(std::string_view bytes) {
  if (bytes.empty()) return;
  prepare();
  TextPieces::Piece& piece = pieces_->pieces.back();
  while (!bytes.empty()) {
    const ssize_t written = ::write(piece.file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail("write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
    // Counted after each partial write, so the sizes match what the file holds even if a later
    // round throws.
    piece.size += static_cast<std::size_t>(written);
    size_ += static_cast<std::size_t>(written);
  }
}

void TextBuffer::appendFrom(const TextBuffer& text, std::size_t offset, std::size_t size) {
  if (size == 0) return;
  prepare();
  TextPieces::Piece& piece = pieces_->pieces.back();
  if (!text.sendTo(piece.file, offset, size)) fail("sendfile");
  piece.size += size;
  size_ += size;
}

void TextBuffer::seal() {
  if (sealed_) return;
  // mmap refuses a length of zero, so an empty text is sealed without a mapping and its view is
  // empty.
  if (pieces_ && size_ != 0) {
    sealFile(pieces_->pieces.front().file);
    void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, pieces_->pieces.front().file, 0);
    if (mapped == MAP_FAILED) fail("mmap");
    data_ = static_cast<const char*>(mapped);
    mapped_ = size_;
  }
  sealed_ = true;
}

TextBuffer TextBuffer::joined(std::vector<TextBuffer> parts) {
  TextBuffer text;
  auto pieces = std::make_shared<TextPieces>();
  pieces->pieces.reserve(parts.size());
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (TextBuffer& part : parts) {
    if (part.sealed_) throw std::invalid_argument("a part of a text joined must not be sealed");
    if (!part.pieces_ || part.size_ == 0) continue;
    // Checks the length so far, which lets the last part end anywhere. With 4096-byte pages, parts
    // of 8192 and 100 bytes land at 0 and 8192; another non-empty part would throw, as 8292 leaves
    // a remainder of 100.
    if (text.size_ % page != 0) throw std::invalid_argument("a part of a text joined must end at a page");
    TextPieces::Piece piece = part.pieces_->pieces.front();
    sealFile(piece.file);
    piece.at = text.size_;
    pieces->pieces.push_back(piece);
    part.pieces_->pieces.clear();  // the joined text closes the file
    text.size_ += piece.size;
  }
  if (text.size_ != 0) {
    // The whole view's room first, then each part in its place within it.
    void* room = ::mmap(nullptr, text.size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) fail("mmap");
    text.data_ = static_cast<const char*>(room);
    text.mapped_ = text.size_;
    for (const TextPieces::Piece& piece : pieces->pieces) {
      void* at = static_cast<char*>(room) + piece.at;
      // MAP_FIXED replaces whatever is mapped at the address, which is harmless here because the
      // range lies inside the room just reserved.
      if (::mmap(at, piece.size, PROT_READ, MAP_SHARED | MAP_FIXED, piece.file, 0) == MAP_FAILED) {
        // Unmapping and closing in release may change errno, so the mmap error is kept for fail.
        const int error = errno;
        text.pieces_ = std::move(pieces);
        text.release();
        errno = error;
        fail("mmap");
      }
    }
    text.pieces_ = std::move(pieces);
  }
  text.sealed_ = true;
  return text;
}

std::size_t TextBuffer::copy(std::size_t offset, char* into, std::size_t size) const {
  if (!pieces_ || offset >= size_) return 0;
  const std::optional<std::size_t> got = pieces_->copy(offset, into, size);
  if (!got) throw std::system_error(errno, std::generic_category(), "pread");
  return *got;
}

bool TextBuffer::writeTo(const FileDescriptor& file) const { return sendTo(file.fd_, 0, size_); }

bool TextBuffer::sendTo(int file, std::size_t offset, std::size_t size) const {
  // Comparing with size_ - offset avoids the sum offset + size, which could wrap around.
  if (offset > size_ || size > size_ - offset) return false;
  std::size_t at = offset;
  const std::size_t end = offset + size;
  while (at < end) {
    const TextPieces::Piece& piece = pieceAt(*pieces_, at);
    // Given an offset, sendfile leaves the piece's own file position alone, while the output goes
    // to the target's current position and advances it.
    auto within = static_cast<off_t>(at - piece.at);
    const std::size_t wanted = std::min(end - at, piece.size - (at - piece.at));
    const ssize_t sent = ::sendfile(file, piece.file, &within, wanted);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    at += static_cast<std::size_t>(sent);
  }
  return true;
}
