// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a text read whole: sealed memory files, mapped read-only side by side.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "system/file_descriptor.h"

// The text is written into memory files rather than into memory of the process: the system copies it
// there without clearing the pages first, and no page enters the process's page tables until a reader
// looks at it. Reading a file into fresh memory of the process costs a page fault per 4 KiB, cleared
// first; on virtual machines a fault can cost more than copying the page, and opening a category read
// that way cost twice the reading itself. A sealed file cannot be written, shortened or grown by
// anyone, this program included, so a view of it never changes and never faults (no SIGBUS) however
// the file it was read from changes later: it is a copy, not a mapping of that file. The memory files
// stay open beside their mapping, so that the whole text can be copied out of them without faulting in
// its pages (see copy()).
//
// A long text is written in parts side by side, each by a thread into a memory file of its own (the
// system lets one writer at a time into a file), and the parts are mapped one after the other into one
// view (see joined()).

// The file a text was read from, as it was when reading began.
struct TextSource {
  std::filesystem::path path;  // absolute
  FileIdentity identity;
};

// The memory files of a text, in order, each holding the bytes from `at` on.
struct TextPieces {
  struct Piece {
    int file = -1;
    std::size_t at = 0;
    std::size_t size = 0;
  };
  std::vector<Piece> pieces;
  TextPieces() = default;
  TextPieces(const TextPieces&) = delete;
  TextPieces& operator=(const TextPieces&) = delete;
  ~TextPieces();
  // Copies the bytes from `offset` on into `into`, as many as fit and there are: the count copied, or
  // nothing when the system fails.
  std::optional<std::size_t> copy(std::size_t offset, char* into, std::size_t size) const;
};

// A reader of a text's bytes that stays valid on another thread while the text's buffer goes.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::shared_ptr<const TextPieces> pieces) : pieces_(std::move(pieces)) {}
  // Reads exactly `size` bytes from `offset` on: false when there are fewer or the system fails.
  bool readAt(std::size_t offset, char* into, std::size_t size) const;

 private:
  std::shared_ptr<const TextPieces> pieces_;
};

class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(TextBuffer&& other) noexcept;
  TextBuffer& operator=(TextBuffer&& other) noexcept;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  ~TextBuffer();

  // Makes the memory file the bytes go into, so that appending on another thread allocates nothing
  // there. Throws as append does.
  void prepare();
  // Adds bytes at the end; before seal() only. Throws std::bad_alloc when memory runs out.
  void append(std::string_view bytes);
  // Adds `size` bytes of the sealed `text` from `offset` on at the end, copied by the system from its
  // memory files into this one's, so that none of its pages is faulted in. Throws as append does.
  void appendFrom(const TextBuffer& text, std::size_t offset, std::size_t size);
  // Ends the writing and makes the bytes readable at view(); once only.
  void seal();
  // One text of the parts written one after the other, sealed. Every part but the last must hold a
  // whole number of the system's pages (any multiple of 2 MiB does), since each is mapped where the one
  // before it ends. Throws std::bad_alloc when memory runs out.
  static TextBuffer joined(std::vector<TextBuffer> parts);
  bool sealed() const { return sealed_; }
  // The bytes, once sealed; they stay in place as long as the buffer lives.
  std::string_view view() const { return {data_, size_}; }
  // Copies the bytes from `offset` on into `into`, as many as fit and there are; the count copied.
  // Reading the whole text so costs no page faults: the system copies from the memory files.
  std::size_t copy(std::size_t offset, char* into, std::size_t size) const;
  // Writes the whole text to the open file, copied by the system from the memory files, so that again
  // nothing faults in. False when the file takes fewer bytes.
  bool writeTo(const FileDescriptor& file) const;
  // Writes `size` bytes from `offset` on to the open file `file`, at its position, copied as writeTo
  // does. False when the file takes fewer.
  bool sendTo(int file, std::size_t offset, std::size_t size) const;
  // A reader of the bytes for another thread, valid while this buffer may go.
  SharedText shared() const { return SharedText(pieces_); }

  // Where the bytes came from, when they are a file's text as it was read.
  void setSource(TextSource source) { source_ = std::move(source); }
  const std::optional<TextSource>& source() const { return source_; }

 private:
  void release() noexcept;

  std::shared_ptr<TextPieces> pieces_;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // the length of the mapping at data_
  bool sealed_ = false;
  std::optional<TextSource> source_;
};
