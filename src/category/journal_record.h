// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal's format: the log's first line, its records and the changes they hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "system/file_descriptor.h"

// A journal folder "journal-XXXXXX" holds "lock", locked (flock) for as long as its program runs,
// "log", the first line and then the records, and "base-N", the copies of opened files.
//
// A record: a header of twelve bytes, little-endian: the payload's length, the payload's CRC-32 and
// the CRC-32 of these eight bytes; then the payload, a series of changes, each a letter and its
// operands (numbers as one, four or eight bytes, texts as a length of four bytes and the bytes):
//   N text        the category name          C                    the line list emptied
//   S text        the symbol file's bytes    B number size crc    the line list is base-N's text,
//   M flag        modified (1) or not (0)                         of that size and CRC-32 (8, 8, 4)
//   R index text  line index replaced        A text               a line appended
//   D index       line index removed
//   F number size device inode file-size modified-s modified-ns changed-s changed-ns path
//                 the line list is the text of the file at the path, of that size, as long as the
//                 file's identity is the one recorded (8 bytes each, the nanoseconds 4); its copy
//                 base-N is still being written
//   K number crc  base-N, named by the F before, is whole on the disk, with that CRC-32 (8, 4)
// The header's own checksum tells a damaged length from a payload cut short, so that the records
// after a damaged one can still be found and counted.
namespace journal {

// "PINWERK-JOURNAL-" and the format's version.
inline constexpr std::string_view kMagicPrefix = "PINWERK-JOURNAL-";
inline constexpr int kVersion = 2;
std::string magic();

inline constexpr std::size_t kHeaderSize = 12;
// No record is longer: one event changes one line (below 2 GiB), the name and the symbol file
// (below 64 MiB).
inline constexpr std::uint64_t kMaxPayload = (std::uint64_t{1} << 31) + (std::uint64_t{1} << 27);

// The CRC-32 of the bytes, continued from `crc` (0 to start).
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

void putNumber(std::string& out, std::uint64_t value, int bytes);
void putText(std::string& out, std::string_view text);
void putIdentity(std::string& out, const FileIdentity& file);
// The header and the payload, written as one.
std::string record(std::string_view payload);

// A header read back: the payload's length and CRC-32, nothing when its own checksum fails.
struct Header {
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
};
std::optional<Header> readHeader(std::string_view twelveBytes);

// One change of a record, its text pointing into the payload.
struct Change {
  char kind = 0;
  std::uint64_t number = 0;  // the index, the flag or the base's number
  std::uint64_t size = 0;    // B: the base's size
  std::uint32_t crc = 0;     // B, K: the base's CRC-32
  FileIdentity file;         // F: the opened file as it was read
  std::string_view text;     // F: the opened file's path
};

// Reads the changes of a payload one after the other; anything not written so (an unknown letter,
// a text running past the end, a line holding NUL, CR or LF) is damage.
class ChangeReader {
 public:
  explicit ChangeReader(std::string_view payload) : bytes_(payload) {}
  bool done() const { return bytes_.empty(); }
  // The next change; nothing when the payload is damaged.
  std::optional<Change> next();

 private:
  bool number(int bytes, std::uint64_t& value);
  bool text(std::string_view& value);

  std::string_view bytes_;
};

}  // namespace journal
