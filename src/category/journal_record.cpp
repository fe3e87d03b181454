// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding and decoding the journal's records.
#include "category/journal_record.h"

#include <array>

namespace journal {

namespace {

// Eight tables, so that eight bytes are folded in at a time: the base of a large category is
// checked at each opening and each start, and a byte at a time would cost a fifth of the open.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 holds what eight single-bit steps make of each byte value. Table t holds the same byte's
// effect after t further zero bytes, which lets crc32 look up a byte by how many others follow it
// in its group of eight.
CrcTables makeTables() {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // The low bit leaves first, so the register shifts right and the polynomial is in its
    // bit-reversed form.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (std::size_t n = 0; n < 256; ++n) {
    // Table 0 must be complete before this loop, since the low byte of the previous entry can pick
    // any of its 256 entries.
    for (std::size_t t = 1; t < 8; ++t) tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFFu];
  }
  return tables;
}

// Without the cast, a byte from 0x80 up could be sign-extended where char is signed, and its upper
// bits would spoil the shifts and ors of the callers.
std::uint32_t byteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

bool isLineText(char kind) { return kind == 'A' || kind == 'R'; }

}  // namespace

std::string magic() { return std::string(kMagicPrefix) + std::to_string(kVersion) + "\n"; }

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
  static const CrcTables t = makeTables();
  // Undoes the final complement of an earlier call, so crc32(b, crc32(a)) equals the checksum of a
  // followed by b. A start of 0 becomes all ones.
  std::uint32_t c = ~crc;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t low =
        c ^ (byteAt(bytes, i) | byteAt(bytes, i + 1) << 8 | byteAt(bytes, i + 2) << 16 | byteAt(bytes, i + 3) << 24);
    // The first byte of the group has seven behind it and goes through table 7, the last has none
    // and goes through table 0. The old register is used up in `low`, so it does not appear here
    // again.
    c = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^
        t[3][byteAt(bytes, i + 4)] ^ t[2][byteAt(bytes, i + 5)] ^ t[1][byteAt(bytes, i + 6)] ^
        t[0][byteAt(bytes, i + 7)];
  }
  // Takes the up to seven bytes left over, one at a time; 19 bytes make two groups of eight and
  // three steps here.
  for (; i < bytes.size(); ++i) c = t[0][(c ^ byteAt(bytes, i)) & 0xFFu] ^ (c >> 8);
  return ~c;
}

void putNumber(std::string& out, std::uint64_t value, int bytes) {
  // Low byte first, whatever the machine's own order: 0x1234 in two bytes is 34 12. Bits above the
  // given width are dropped silently.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// Writes 48 bytes in the order in which ChangeReader::next reads them for an F; changing one side
// alone makes recorded journals unreadable.
void putIdentity(std::string& out, const FileIdentity& file) {
  putNumber(out, file.device, 8);
  putNumber(out, file.inode, 8);
  putNumber(out, file.size, 8);
  putNumber(out, static_cast<std::uint64_t>(file.modifiedSeconds), 8);
  putNumber(out, file.modifiedNanoseconds, 4);
  putNumber(out, static_cast<std::uint64_t>(file.changedSeconds), 8);
  putNumber(out, file.changedNanoseconds, 4);
}

// Every text fits four bytes: lines are held below 2 GiB, symbol files below 64 MiB.
void putText(std::string& out, std::string_view text) {
  putNumber(out, text.size(), 4);
  out.append(text);
}

std::string record(std::string_view payload) {
  std::string out;
  out.reserve(kHeaderSize + payload.size());
  putNumber(out, payload.size(), 4);
  putNumber(out, crc32(payload), 4);
  // `out` holds exactly the length and the payload's checksum at this point, so this must come
  // before the payload is appended.
  putNumber(out, crc32(out), 4);
  out.append(payload);
  return out;
}

std::optional<Header> readHeader(std::string_view twelveBytes) {
  auto number = [&](std::size_t at) {
    return byteAt(twelveBytes, at) | byteAt(twelveBytes, at + 1) << 8 | byteAt(twelveBytes, at + 2) << 16 |
           byteAt(twelveBytes, at + 3) << 24;
  };
  // The size is tested first because number(8) reads up to the twelfth byte.
  if (twelveBytes.size() != kHeaderSize || crc32(twelveBytes.substr(0, 8)) != number(8)) return std::nullopt;
  return Header{number(0), number(4)};
}

// Ask done() first: at the end of the payload this returns nothing, just as it does for damage.
std::optional<Change> ChangeReader::next() {
  Change change;
  std::uint64_t kind = 0;
  if (!number(1, kind)) return std::nullopt;
  change.kind = static_cast<char>(kind);
  bool read = false;
  switch (change.kind) {
    case 'N':
    case 'S':
    case 'A':
      read = text(change.text);
      break;
    case 'M':
      // A flag other than 0 or 1 counts as damage.
      read = number(1, change.number) && change.number <= 1;
      break;
    case 'C':
      read = true;
      break;
    case 'B': {
      std::uint64_t crc = 0;
      read = number(8, change.number) && number(8, change.size) && number(4, crc);
      change.crc = static_cast<std::uint32_t>(crc);
      break;
    }
    case 'F': {
      std::uint64_t modified = 0;
      std::uint64_t modifiedNs = 0;
      std::uint64_t changed = 0;
      std::uint64_t changedNs = 0;
      // The chain stops at the first operand that is cut short; what was filled in by then is
      // discarded with the change.
      read = number(8, change.number) && number(8, change.size) && number(8, change.file.device) &&
             number(8, change.file.inode) && number(8, change.file.size) && number(8, modified) &&
             number(4, modifiedNs) && number(8, changed) && number(4, changedNs) && text(change.text);
      // Seconds were written as unsigned, and the cast back restores negative ones, from before
      // 1970.
      change.file.modifiedSeconds = static_cast<std::int64_t>(modified);
      change.file.modifiedNanoseconds = static_cast<std::uint32_t>(modifiedNs);
      change.file.changedSeconds = static_cast<std::int64_t>(changed);
      change.file.changedNanoseconds = static_cast<std::uint32_t>(changedNs);
      break;
    }
    case 'K': {
      std::uint64_t crc = 0;
      read = number(8, change.number) && number(4, crc);
      change.crc = static_cast<std::uint32_t>(crc);
      break;
    }
    case 'R':
      read = number(4, change.number) && text(change.text);
      break;
    case 'D':
      read = number(4, change.number);
      break;
    default:
      break;
  }
  // A line never holds a break or a NUL: one there would make another line list of the text.
  if (read && isLineText(change.kind) &&
      change.text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
    // The set searched for is given its length of 3, as a view made from the bare literal would
    // end at its leading NUL and be empty.
    read = false;
  }
  if (!read) return std::nullopt;
  // The text still points into the payload, which must outlive the change.
  return change;
}

// With too few bytes left, neither `value` nor the reading position changes.
bool ChangeReader::number(int bytes, std::uint64_t& value) {
  if (bytes_.size() < static_cast<std::size_t>(bytes)) return false;
  value = 0;
  // Widened to 64 bits before the shift, which reaches 56 for the last of eight bytes.
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t{byteAt(bytes_, static_cast<std::size_t>(i))} << (8 * i);
  bytes_.remove_prefix(static_cast<std::size_t>(bytes));
  return true;
}

bool ChangeReader::text(std::string_view& value) {
  std::uint64_t size = 0;
  // A length of 3 with two bytes left fails here, before the view is cut, so a text is never
  // silently shortened.
  if (!number(4, size) || bytes_.size() < size) return false;
  value = bytes_.substr(0, static_cast<std::size_t>(size));
  bytes_.remove_prefix(static_cast<std::size_t>(size));
  return true;
}

}  // namespace journal
