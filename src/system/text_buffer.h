// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a text read whole: a sealed memory file, mapped read-only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "system/file_descriptor.h"

// The text is written into a memory file rather than into memory of the process: the system copies it
// there without clearing the pages first, and no page enters the process's page tables until a reader
// looks at it. Reading a file into fresh memory of the process costs a page fault per 4 KiB, cleared
// first; on virtual machines a fault can cost more than copying the page, and opening a category read
// that way cost twice the reading itself. The sealed file cannot be written, shortened or grown by
// anyone, this program included, so a view of it never changes and never faults (no SIGBUS) however
// the file it was read from changes later: it is a copy, not a mapping of that file. The memory file
// stays open beside its mapping, so that the whole text can be copied out of it without faulting in
// its pages (see copy()).
// The file a text was read from, as it was when reading began.
struct TextSource {
  std::filesystem::path path;  // absolute
  FileIdentity identity;
};

class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(TextBuffer&& other) noexcept;
  TextBuffer& operator=(TextBuffer&& other) noexcept;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  ~TextBuffer();

  // Adds bytes at the end; before seal() only. Throws std::bad_alloc when memory runs out.
  void append(std::string_view bytes);
  // Ends the writing and makes the bytes readable at view(); once only.
  void seal();
  bool sealed() const { return sealed_; }
  // The bytes, once sealed; they stay in place as long as the buffer lives.
  std::string_view view() const { return {data_, size_}; }
  // Copies the bytes from `offset` on into `into`, as many as fit and there are; the count copied.
  // Reading the whole text so costs no page faults: the system copies from the memory file.
  std::size_t copy(std::size_t offset, char* into, std::size_t size) const;
  // Writes the whole text to the open file, copied by the system from the memory file, so that again
  // nothing faults in. False when the file takes fewer bytes.
  bool writeTo(const FileDescriptor& file) const;
  // Writes `size` bytes from `offset` on to the open file `file`, at its position, copied as writeTo
  // does. False when the file takes fewer.
  bool sendTo(int file, std::size_t offset, std::size_t size) const;
  // A descriptor of its own on the memory file, for reading the bytes on another thread while this
  // buffer may go; not valid for an empty text. Throws std::system_error when the system refuses.
  FileDescriptor sharedFile() const;

  // Where the bytes came from, when they are a file's text as it was read.
  void setSource(TextSource source) { source_ = std::move(source); }
  const std::optional<TextSource>& source() const { return source_; }

 private:
  void release() noexcept;

  int file_ = -1;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  bool sealed_ = false;
  std::optional<TextSource> source_;
};
