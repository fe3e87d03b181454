// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a left journal: its records one by one, bounded, telling a torn end from damage.
#include "category/journal_reader.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "category/journal_record.h"
#include "controls/line_list.h"
#include "controls/line_splitter.h"
#include "system/file_descriptor.h"
#include "system/folder_entries.h"

namespace {

using journal::Change;
using journal::ChangeReader;
using journal::kHeaderSize;
using journal::kMaxPayload;

// With a new base whenever the log outweighs it, a log holds at most a base's worth of records and
// one more; anything larger was not written by the journal, and is not read.
constexpr std::uint64_t kMaxLog = 2 * (LineSplitter::kMaxSize + kMaxPayload);
constexpr std::size_t kChunk = std::size_t{1} << 20;

// A file of the journal, opened without following a link or waiting on a pipe, and only when it is a
// regular file of the user's.
class JournalFile {
 public:
  JournalProblem open(const std::filesystem::path& path) {
    file_ = FileDescriptor(path, FileDescriptor::Access::ReadNoWaitNoLink);
    if (!file_.valid()) return somethingAt(path) ? JournalProblem::NotAFile : JournalProblem::FilesMissing;
    const std::optional<std::uint64_t> size = file_.ownRegularFileSize();
    if (!size) return JournalProblem::NotAFile;
    size_ = *size;
    return JournalProblem::None;
  }
  std::uint64_t size() const { return size_; }
  bool readAt(std::uint64_t offset, std::string& into, std::size_t size) const {
    if (offset > size_ || size > size_ - offset) return false;
    into.resize(size);
    return file_.readAt(offset, into.data(), size);
  }

 private:
  FileDescriptor file_;
  std::uint64_t size_ = 0;
};

// The log's records, walked one after the other; a record's payload is read only when asked for.
class RecordWalk {
 public:
  explicit RecordWalk(const JournalFile& log) : log_(log) {}

  // The header at `at` when it checks out and its payload lies within the log.
  std::optional<journal::Header> headerAt(std::uint64_t at) const {
    if (log_.size() - at < kHeaderSize || !log_.readAt(at, header_, kHeaderSize)) return std::nullopt;
    return plausible(journal::readHeader(header_), at);
  }

  // Whether the record at `at` is whole: its header and its payload check out.
  bool wholeAt(std::uint64_t at, const journal::Header& header, std::string& payload) const {
    return log_.readAt(at + kHeaderSize, payload, static_cast<std::size_t>(header.size)) &&
           journal::crc32(payload) == header.crc;
  }

  // The first whole record at `from` or after: the headers are looked for byte by byte, as a damaged
  // length leaves no other way to the records after it.
  std::optional<std::uint64_t> nextWhole(std::uint64_t from) const {
    std::string window;
    std::string payload;
    while (log_.size() > from && log_.size() - from >= kHeaderSize) {
      const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, log_.size() - from));
      if (!log_.readAt(from, window, length)) return std::nullopt;
      for (std::size_t i = 0; i + kHeaderSize <= window.size(); ++i) {
        const std::string_view bytes(window.data() + i, kHeaderSize);
        // The length first: it rules out nearly every position, a run of zeros among them.
        if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0) continue;
        const std::optional<journal::Header> header = plausible(journal::readHeader(bytes), from + i);
        if (header && wholeAt(from + i, *header, payload)) return from + i;
      }
      from += window.size() - (kHeaderSize - 1);
    }
    return std::nullopt;
  }

  // How many records follow from `at` on, a damaged stretch skipped to the next whole record; a record
  // cut short at the end is none.
  std::uint64_t countFrom(std::uint64_t at) const {
    std::uint64_t count = 0;
    for (;;) {
      if (const std::optional<journal::Header> header = headerAt(at)) {
        ++count;
        at += kHeaderSize + header->size;
        continue;
      }
      const std::optional<std::uint64_t> next = nextWhole(at + 1);
      if (!next) return count;
      at = *next;
    }
  }

 private:
  std::optional<journal::Header> plausible(std::optional<journal::Header> header, std::uint64_t at) const {
    // The journal writes no empty record.
    if (!header || header->size == 0 || header->size > kMaxPayload || header->size > log_.size() - at - kHeaderSize) {
      return std::nullopt;
    }
    return header;
  }

  const JournalFile& log_;
  mutable std::string header_;
};

// The changes of a payload, all of them or none.
std::optional<std::vector<Change>> changesOf(std::string_view payload) {
  std::vector<Change> changes;
  ChangeReader reader(payload);
  while (!reader.done()) {
    const std::optional<Change> change = reader.next();
    if (!change) return std::nullopt;
    changes.push_back(*change);
  }
  return changes;
}

// The first line: this version's, a newer one's, or none this program knows.
JournalProblem readFirstLine(const JournalFile& log, std::uint64_t& end) {
  if (log.size() == 0) return JournalProblem::Empty;
  std::string line;
  const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(log.size(), 64));
  if (!log.readAt(0, line, length)) return JournalProblem::Unreadable;
  const std::size_t lineEnd = line.find('\n');
  const std::string_view prefix = journal::kMagicPrefix;
  if (lineEnd == std::string::npos || line.compare(0, prefix.size(), prefix) != 0) {
    return JournalProblem::UnknownVersion;
  }
  const std::string digits = line.substr(prefix.size(), lineEnd - prefix.size());
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return JournalProblem::UnknownVersion;
  }
  const int version = std::stoi(digits);
  end = lineEnd + 1;
  if (version > journal::kVersion) return JournalProblem::Newer;
  return version == journal::kVersion ? JournalProblem::None : JournalProblem::UnknownVersion;
}

// The base's bytes, read in chunks and handed to `take`, the size and checksum checked against what
// the log recorded. Nothing larger than a category is read.
JournalProblem readCopy(const std::filesystem::path& path, const JournalReading& reading,
                        const std::function<void(std::string_view)>& take) {
  JournalFile base;
  if (const JournalProblem problem = base.open(path); problem != JournalProblem::None) return problem;
  if (base.size() != reading.currentBaseSize || base.size() > LineSplitter::kMaxSize) {
    return JournalProblem::BaseDamaged;
  }
  std::string chunk;
  std::uint32_t crc = 0;
  for (std::uint64_t at = 0; at < base.size(); at += chunk.size()) {
    if (!base.readAt(at, chunk, static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, base.size() - at)))) {
      return JournalProblem::BaseDamaged;
    }
    crc = journal::crc32(chunk, crc);
    take(chunk);
  }
  return crc == reading.currentBaseCrc ? JournalProblem::None : JournalProblem::BaseDamaged;
}

// The opened file the base stands on, read as it was opened, but only while it is the file that was
// read: the same file, size and times, before and after reading it. Its text must have the size
// recorded. Anything else would restore changes onto other lines than they were made on.
JournalProblem readReference(const JournalReading& reading, LoadedText& text) {
  const TextSource& source = *reading.currentReference;
  const FileDescriptor file(source.path, FileDescriptor::Access::ReadNoWait);
  if (!file.valid() || file.identity() != source.identity) return JournalProblem::OpenedFileChanged;
  text.expect(static_cast<std::size_t>(std::min<std::uint64_t>(source.identity.size, LineSplitter::kMaxSize)));
  std::string chunk(kChunk, '\0');
  while (!text.ended()) {
    const std::optional<std::size_t> got = file.read(chunk.data(), chunk.size());
    if (!got) return JournalProblem::OpenedFileChanged;
    if (*got == 0) break;
    text.take({chunk.data(), *got});
  }
  text.finish();
  if (file.identity() != source.identity || text.bytes().view().size() != reading.currentBaseSize) {
    return JournalProblem::OpenedFileChanged;
  }
  return JournalProblem::None;
}

// The base the lines stand on, read once into `reading.baseText`: its copy in the journal, or the
// opened file while the copy was not whole yet.
void readBase(const std::filesystem::path& folder, JournalReading& reading) {
  LoadedText text;
  if (reading.currentReference) {
    reading.problem = readReference(reading, text);
    if (reading.problem != JournalProblem::None) reading.problemFile = reading.currentReference->path.string();
  } else {
    const std::filesystem::path path = journalBasePath(folder, reading.currentBase);
    text.expect(static_cast<std::size_t>(std::min<std::uint64_t>(reading.currentBaseSize, LineSplitter::kMaxSize)));
    const JournalProblem problem = readCopy(path, reading, [&](std::string_view chunk) {
      if (!text.ended()) text.take(chunk);
    });
    if (problem != JournalProblem::None) {
      reading.problem = problem;
      reading.problemFile = path.filename().string();
      return;
    }
    text.finish();
  }
  reading.baseText = std::move(text);
}

void apply(const Change& change, std::uint64_t at, JournalReading& reading) {
  switch (change.kind) {
    case 'N':
      reading.state.name = change.text;
      break;
    case 'S':
      reading.state.symbol = change.text;
      break;
    case 'M':
      reading.state.modified = change.number != 0;
      break;
    case 'C':
    case 'B':
    case 'F':
      reading.linesFrom = at;
      reading.currentBase = change.kind == 'C' ? 0 : change.number;
      reading.currentBaseSize = change.size;
      reading.currentBaseCrc = change.crc;
      reading.currentReference.reset();
      if (change.kind == 'F') reading.currentReference = TextSource{std::string(change.text), change.file};
      if (change.kind != 'C') reading.newestBase = std::max(reading.newestBase, change.number);
      break;
    case 'K':
      // From here on the copy stands for the opened file.
      if (reading.currentReference && change.number == reading.currentBase) {
        reading.currentBaseCrc = change.crc;
        reading.currentReference.reset();
      }
      break;
    default:
      break;
  }
}

// A change of the lines applied to them: false for an index outside the list.
bool applyLine(const Change& change, LineList& lines) {
  const bool isReplace = change.kind == 'R';
  if (change.kind == 'A') lines.append(std::string(change.text));
  if (!isReplace && change.kind != 'D') return true;
  if (change.number >= static_cast<std::uint64_t>(lines.count())) return false;
  const auto index = static_cast<int>(change.number);
  if (isReplace) {
    lines.replace(index, std::string(change.text));
  } else {
    lines.remove(index);
  }
  return true;
}

bool failed(LineList& lines) {
  lines.clear();
  return false;
}

}  // namespace

std::filesystem::path journalBasePath(const std::filesystem::path& folder, std::uint64_t number) {
  return folder / ("base-" + std::to_string(number));
}

JournalReading readJournal(const std::filesystem::path& folder) {
  JournalReading reading;
  JournalFile log;
  reading.problem = log.open(folder / "log");
  if (reading.problem != JournalProblem::None) {
    reading.problemFile = "log";
    return reading;
  }
  if (log.size() > kMaxLog) {
    reading.problem = JournalProblem::TooLarge;
    return reading;
  }
  std::uint64_t at = 0;
  reading.problem = readFirstLine(log, at);
  if (reading.problem != JournalProblem::None) return reading;

  const RecordWalk walk(log);
  const std::uint64_t firstRecord = at;
  reading.linesFrom = firstRecord;
  std::string payload;
  for (;;) {
    reading.restorableLength = at;
    if (at == log.size()) break;
    const std::optional<journal::Header> header = walk.headerAt(at);
    std::optional<std::vector<Change>> changes;
    if (header && walk.wholeAt(at, *header, payload)) changes = changesOf(payload);
    if (changes) {
      for (const Change& change : *changes) apply(change, at, reading);
      at += kHeaderSize + header->size;
      continue;
    }
    // A record that fails with nothing whole after it is the one the kill cut short; one that failed
    // although it is whole was not written by the journal.
    const bool whole = header && journal::crc32(payload) == header->crc;
    std::uint64_t after = 0;
    if (header) {
      after = walk.countFrom(at + kHeaderSize + header->size);
    } else if (const std::optional<std::uint64_t> next = walk.nextWhole(at + 1)) {
      after = walk.countFrom(*next);
    }
    if (whole || after > 0) {
      reading.problem = JournalProblem::Damaged;
      reading.lostChanges = 1 + after;
    }
    break;
  }
  // Without its first record a journal tells nothing: not even which category it was.
  if (reading.restorableLength == firstRecord) {
    reading.problem = JournalProblem::Unreadable;
    return reading;
  }
  // A journal damaged before its base keeps the problem it has; its base is not looked at. Nor is the
  // base of a journal that holds no unsaved work: it is removed unread, whatever became of its base or
  // of the file it was opened from.
  const bool holdsWork = reading.state.modified || reading.problem == JournalProblem::Damaged;
  if (reading.currentBase != 0 && holdsWork && reading.offerable()) readBase(folder, reading);
  return reading;
}

bool replayJournal(const std::filesystem::path& folder, JournalReading& reading, LineList& lines) {
  lines.clear();
  JournalFile log;
  if (log.open(folder / "log") != JournalProblem::None || log.size() < reading.restorableLength) return false;
  // The log may have changed since it was first read; its records are checked again as they are read.
  // The base's text cannot have: it is held sealed since it was read and checked.
  if (reading.currentBase != 0) {
    if (!reading.baseText.bytes().sealed()) return failed(lines);
    lines.assign(std::move(reading.baseText));
  }
  const RecordWalk walk(log);
  std::string payload;
  for (std::uint64_t at = reading.linesFrom; at < reading.restorableLength;) {
    const std::optional<journal::Header> header = walk.headerAt(at);
    std::optional<std::vector<Change>> changes;
    if (header && walk.wholeAt(at, *header, payload)) changes = changesOf(payload);
    if (!changes) return failed(lines);
    // In the record that emptied or opened the list, only the changes after that count.
    auto from = changes->begin();
    if (at == reading.linesFrom) {
      const auto last = std::find_if(changes->rbegin(), changes->rend(), [](const Change& change) {
        return change.kind == 'C' || change.kind == 'B' || change.kind == 'F';
      });
      if (last != changes->rend()) from = last.base();
    }
    for (auto change = from; change != changes->end(); ++change) {
      if (!applyLine(*change, lines)) return failed(lines);
    }
    at += kHeaderSize + header->size;
  }
  return true;
}
