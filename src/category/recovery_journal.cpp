// The recovery journal's files: a folder per program, its lock, its log of records and its bases.
#include "category/recovery_journal.h"

#include <array>
#include <chrono>
#include <cstring>
#include <limits>

#include "controls/line_list.h"
#include "system/file_descriptor.h"
#include "system/temporary_folder.h"
#include "system/text_buffer.h"

// A folder per program under the state folder: "journal-XXXXXX", made as "new-XXXXXX" and renamed
// once its lock is held, so that no other program ever sees it unlocked while it is being made.
// Inside: "lock", locked (flock) for as long as the program runs, so the lock dies with the program
// however it ends; "log", the magic text and then the records; "base-N", the copies of opened files.
//
// A record: its payload's length and CRC-32, four bytes each, little-endian, then the payload, a
// series of changes, each a letter and its operands (numbers as four or eight bytes, texts as a
// length and the bytes):
//   N text        the category name          C             the line list emptied
//   S text        the symbol file's bytes    B number      the line list is base-N's text
//   M flag        modified (1) or not (0)    A text        a line appended
//   R index text  line index replaced        D index       line index removed

namespace {

constexpr std::string_view kMagic = "PINWERK-JOURNAL-1\n";
constexpr std::string_view kJournalPrefix = "journal-";
constexpr std::string_view kNewPrefix = "new-";

struct JournalError {};

std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = crcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void putNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// Every text fits four bytes: lines are held below 2 GiB, symbol files below 64 MiB.
void putText(std::string& out, std::string_view text) {
  putNumber(out, text.size(), 4);
  out.append(text);
}

void putChange(std::string& out, char kind) { out.push_back(kind); }

// The changes that set the name, the symbol and the modified state, as a log's first record has them.
std::string wholeState(const JournalState& state) {
  std::string changes;
  putChange(changes, 'N');
  putText(changes, state.name);
  putChange(changes, 'S');
  putText(changes, state.symbol);
  putChange(changes, 'M');
  putNumber(changes, state.modified ? 1 : 0, 1);
  return changes;
}

std::string record(std::string_view payload) {
  if (payload.size() > std::numeric_limits<std::uint32_t>::max()) throw JournalError{};
  std::string out;
  out.reserve(8 + payload.size());
  putNumber(out, payload.size(), 4);
  putNumber(out, crc32(payload), 4);
  out.append(payload);
  return out;
}

// Reads the numbers and texts of a payload; running past its end is an error.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return bytes_.empty(); }
  std::uint64_t number(int bytes) {
    if (bytes_.size() < static_cast<std::size_t>(bytes)) throw JournalError{};
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(bytes_[i])} << (8 * i);
    bytes_.remove_prefix(static_cast<std::size_t>(bytes));
    return value;
  }
  char kind() { return static_cast<char>(number(1)); }
  std::string_view text() {
    const auto size = static_cast<std::size_t>(number(4));
    if (bytes_.size() < size) throw JournalError{};
    const std::string_view text = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return text;
  }

 private:
  std::string_view bytes_;
};

void writeAll(const FileDescriptor& file, std::string_view bytes) {
  if (!file.writeAll(bytes)) throw JournalError{};
}

void syncData(const FileDescriptor& file) {
  if (!file.syncData()) throw JournalError{};
}

void syncFolder(const std::filesystem::path& folder) {
  const FileDescriptor dir(folder, FileDescriptor::Access::Folder);
  if (!dir.valid() || !dir.syncFolder()) throw JournalError{};
}

FileDescriptor createFile(const std::filesystem::path& path, FileDescriptor::Access access) {
  FileDescriptor file(path, access);
  if (!file.valid()) throw JournalError{};
  return file;
}

bool readWholeFile(const std::filesystem::path& path, std::string& into) {
  const FileDescriptor file(path, FileDescriptor::Access::Read);
  const std::optional<std::uint64_t> size = file.valid() ? file.regularFileSize() : std::nullopt;
  if (!size) return false;
  into.resize(static_cast<std::size_t>(*size));
  std::size_t got = 0;
  while (got < into.size()) {
    const std::optional<std::size_t> n = file.read(into.data() + got, into.size() - got);
    if (!n || *n == 0) return false;
    got += *n;
  }
  return true;
}

bool renamed(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

bool lockedNow(const FileDescriptor& lock) {
  return lock.valid() && lock.tryLock() == FileDescriptor::LockResult::Taken;
}

std::filesystem::path basePath(const std::filesystem::path& folder, std::uint64_t number) {
  return folder / ("base-" + std::to_string(number));
}

// What reading a log found besides the state: where its last whole record ends, the base the line
// list stands on (0 for none) and the highest base number it names.
struct LogFacts {
  std::uint64_t validLength = 0;
  std::uint64_t currentBase = 0;
  std::uint64_t newestBase = 0;
};

// One change of a record, its texts pointing into the log.
struct Change {
  char kind;
  std::uint64_t number = 0;
  std::string_view text;
};

// The changes of a log's whole records. A record cut short or damaged ends the list there: it was
// being written when the program died. False for a log that cannot be read as it was written.
bool readChanges(std::string_view log, std::vector<Change>& changes, LogFacts& facts) {
  if (log.substr(0, kMagic.size()) != kMagic) return false;
  std::string_view rest = log.substr(kMagic.size());
  facts.validLength = kMagic.size();
  try {
    while (rest.size() >= 8) {
      PayloadReader header(rest.substr(0, 8));
      const auto size = static_cast<std::size_t>(header.number(4));
      const auto crc = static_cast<std::uint32_t>(header.number(4));
      if (rest.size() - 8 < size) break;
      const std::string_view payload = rest.substr(8, size);
      if (crc32(payload) != crc) break;
      PayloadReader reader(payload);
      while (!reader.done()) {
        Change change{reader.kind(), 0, {}};
        switch (change.kind) {
          case 'N':
          case 'S':
          case 'A':
            change.text = reader.text();
            break;
          case 'M':
            change.number = reader.number(1);
            break;
          case 'C':
            break;
          case 'B':
            change.number = reader.number(8);
            facts.newestBase = std::max(facts.newestBase, change.number);
            break;
          case 'R':
            change.number = reader.number(4);
            change.text = reader.text();
            break;
          case 'D':
            change.number = reader.number(4);
            break;
          default:
            return false;
        }
        changes.push_back(change);
      }
      rest.remove_prefix(8 + size);
      facts.validLength += 8 + size;
    }
  } catch (const JournalError&) {
    return false;
  }
  return true;
}

// Reads a journal: its state, and its line list into `lines` where given. Only the changes since
// the last clearing or opening make the line list, so only the base that one names must exist.
bool readLog(const std::filesystem::path& folder, LineList* lines, RecoveredState& state, LogFacts& facts) {
  std::string log;
  std::vector<Change> changes;
  if (!readWholeFile(folder / "log", log) || !readChanges(log, changes, facts)) return false;
  std::size_t linesFrom = 0;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const Change& change = changes[i];
    if (change.kind == 'N') state.name = change.text;
    if (change.kind == 'S') state.symbol = change.text;
    if (change.kind == 'M') state.modified = change.number != 0;
    if (change.kind == 'C' || change.kind == 'B') {
      linesFrom = i;
      facts.currentBase = change.kind == 'B' ? change.number : 0;
    }
  }
  if (facts.currentBase != 0 && !std::filesystem::is_regular_file(basePath(folder, facts.currentBase))) return false;
  if (!lines) return true;

  lines->clear();
  for (std::size_t i = linesFrom; i < changes.size(); ++i) {
    const Change& change = changes[i];
    const auto index = static_cast<int>(change.number);
    const bool existing = index >= 0 && index < lines->count();
    switch (change.kind) {
      case 'B': {
        std::string text;
        if (!readWholeFile(basePath(folder, change.number), text)) return false;
        lines->assignText(std::move(text));
        break;
      }
      case 'A':
        lines->append(std::string(change.text));
        break;
      case 'R':
        if (!existing) return false;
        lines->replace(index, std::string(change.text));
        break;
      case 'D':
        if (!existing) return false;
        lines->remove(index);
        break;
      default:
        break;
    }
  }
  return true;
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::optional<LeftJournal> LeftJournal::findNewest(const std::filesystem::path& stateFolder) {
  std::optional<LeftJournal> newest;
  std::filesystem::file_time_type newestTime{};
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(stateFolder, error)) {
    const std::string name = entry.path().filename().string();
    const bool made = startsWith(name, kJournalPrefix);
    if (!made && !startsWith(name, kNewPrefix)) continue;
    FileDescriptor lock(entry.path() / "lock", FileDescriptor::Access::Lock);
    // A running program holds its lock; a folder without a lock file is not one of ours to judge.
    if (!lockedNow(lock)) continue;
    if (!made) {
      // Its program died while making it, before recording anything; a young one may still be
      // on its way to its lock.
      const auto age = std::filesystem::file_time_type::clock::now() - entry.last_write_time(error);
      if (!error && age > std::chrono::minutes(1)) std::filesystem::remove_all(entry.path(), error);
      continue;
    }
    LeftJournal left(entry.path(), std::move(lock));
    LogFacts facts;
    if (!readLog(left.folder_, nullptr, left.state_, facts)) continue;
    if (!left.state_.modified) {
      left.remove();
      continue;
    }
    left.newestBase_ = facts.newestBase;
    const auto time = std::filesystem::last_write_time(left.folder_ / "log", error);
    if (!newest || time > newestTime) {
      newest = std::move(left);
      newestTime = time;
    }
  }
  return newest;
}

bool LeftJournal::replay(LineList& lines, RecoveredState& state) const {
  LogFacts facts;
  state = RecoveredState{};
  lines.clear();
  if (readLog(folder_, &lines, state, facts)) return true;
  lines.clear();
  return false;
}

void LeftJournal::remove() {
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
  lock_.reset();
}

RecoveryJournal::~RecoveryJournal() = default;

void RecoveryJournal::start(const std::filesystem::path& stateFolder, const JournalState& state) {
  try {
    std::filesystem::create_directories(stateFolder);
    std::optional<std::filesystem::path> made = makeTemporaryFolder(stateFolder, std::string(kNewPrefix));
    if (!made) throw JournalError{};
    folder_ = *made;
    FileDescriptor lock(folder_ / "lock", FileDescriptor::Access::CreateLock);
    if (!lockedNow(lock)) throw JournalError{};
    lock_ = std::move(lock);
    log_ = createFile(folder_ / "log", FileDescriptor::Access::CreateNewAppend);
    writeAll(log_, std::string(kMagic) + record(wholeState(state)));
    const std::string suffix = folder_.filename().string().substr(kNewPrefix.size());
    const std::filesystem::path named = stateFolder / (std::string(kJournalPrefix) + suffix);
    if (!renamed(folder_, named)) throw JournalError{};
    folder_ = named;
    folderDirty_ = true;
    parentDirty_ = true;
    remember(state);
    if (state.modified) makeDurable();
  } catch (const JournalError&) {
    fail();
  } catch (const std::filesystem::filesystem_error&) {
    fail();
  }
}

void RecoveryJournal::adopt(LeftJournal&& left, const JournalState& state) {
  LogFacts facts;
  RecoveredState logged;
  if (!readLog(left.folder_, nullptr, logged, facts)) return;
  folder_ = left.folder_;
  lock_ = std::move(left.lock_);
  try {
    log_ = FileDescriptor(folder_ / "log", FileDescriptor::Access::Append);
    // A record cut short would hide every record written after it.
    if (!log_.valid() || !log_.truncate(facts.validLength)) throw JournalError{};
    baseNumber_ = facts.currentBase;
    nextBase_ = facts.newestBase + 1;
    remember(state);
    // The ended program may have died before its last record reached the disk.
    makeDurable();
  } catch (const JournalError&) {
    fail();
  }
}

void RecoveryJournal::linesCleared() {
  if (!active()) return;
  putChange(pending_, 'C');
  baseNumber_ = 0;
  base_.reset();
}

void RecoveryJournal::linesOpened(const TextBuffer& text) {
  if (!active()) return;
  try {
    writeBase(text);
  } catch (const JournalError&) {
    fail();
    return;
  }
  openedAt_ = pending_.size();
  putChange(pending_, 'B');
  putNumber(pending_, baseNumber_, 8);
}

void RecoveryJournal::lineAppended(std::string_view line) {
  if (!active()) return;
  putChange(pending_, 'A');
  putText(pending_, line);
}

void RecoveryJournal::lineReplaced(int index, std::string_view line) {
  if (!active()) return;
  putChange(pending_, 'R');
  putNumber(pending_, static_cast<std::uint32_t>(index), 4);
  putText(pending_, line);
}

void RecoveryJournal::lineRemoved(int index) {
  if (!active()) return;
  putChange(pending_, 'D');
  putNumber(pending_, static_cast<std::uint32_t>(index), 4);
}

void RecoveryJournal::commit(const JournalState& now) {
  if (active()) {
    try {
      if (openedAt_ != std::string::npos) {
        restart(now);
      } else {
        append(now);
      }
    } catch (const JournalError&) {
      fail();
    }
  }
  pending_.clear();
  openedAt_ = std::string::npos;
}

void RecoveryJournal::discard() {
  if (active()) removeFolder();
}

void RecoveryJournal::writeBase(const TextBuffer& text) {
  base_.reset();
  baseNumber_ = nextBase_++;
  base_ = createFile(basePath(folder_, baseNumber_), FileDescriptor::Access::CreateNew);
  folderDirty_ = true;
  if (!text.writeTo(base_)) throw JournalError{};
  // Starts writing it back now, without waiting: by the time the category is first modified, the
  // flush that makes it durable usually finds nothing left to do.
  base_.startWriteBack();
}

// A file was opened: a new log, holding the whole state in its first record, replaces the old one,
// and the bases it no longer names go.
void RecoveryJournal::restart(const JournalState& now) {
  std::string first = wholeState(now);
  first.append(pending_, openedAt_);
  const bool durable = now.modified || recordedModified_;

  // Until the rename is on the disk, the old log stands, with the bases it names.
  const std::filesystem::path fresh = folder_ / "log.new";
  FileDescriptor log = createFile(fresh, FileDescriptor::Access::ReplaceAppend);
  writeAll(log, std::string(kMagic) + record(first));
  if (durable) {
    if (base_.valid()) syncData(base_);
    base_.reset();
    syncData(log);
  }
  if (!renamed(fresh, folder_ / "log")) throw JournalError{};
  log_ = std::move(log);
  folderDirty_ = true;
  remember(now);
  if (durable) syncFolders();

  // Removing a base of a million objects takes tens of milliseconds: fine beside opening a file,
  // too dear for "Neue Kategorie", which leaves the old bases to the next opening or the end.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (startsWith(name, "base-") && entry.path() != basePath(folder_, baseNumber_)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

void RecoveryJournal::append(const JournalState& now) {
  std::string payload = std::move(pending_);
  if (now.name != recordedName_) {
    putChange(payload, 'N');
    putText(payload, now.name);
  }
  if (now.symbolVersion != recordedSymbolVersion_) {
    putChange(payload, 'S');
    putText(payload, now.symbol);
  }
  if (now.modified != recordedModified_) {
    putChange(payload, 'M');
    putNumber(payload, now.modified ? 1 : 0, 1);
  }
  if (payload.empty()) return;
  writeAll(log_, record(payload));
  // The end of the modified state (a save) is flushed too, so that a saved category is never
  // offered back after a power cut.
  const bool durable = now.modified || recordedModified_;
  remember(now);
  if (durable) makeDurable();
}

void RecoveryJournal::remember(const JournalState& now) {
  recordedName_ = now.name;
  recordedSymbolVersion_ = now.symbolVersion;
  recordedModified_ = now.modified;
}

// Everything the log refers to reaches the disk before the log itself.
void RecoveryJournal::makeDurable() {
  if (base_.valid()) syncData(base_);
  base_.reset();
  syncFolders();
  syncData(log_);
}

void RecoveryJournal::syncFolders() {
  if (folderDirty_) syncFolder(folder_);
  folderDirty_ = false;
  if (parentDirty_) syncFolder(folder_.parent_path());
  parentDirty_ = false;
}

void RecoveryJournal::fail() {
  pending_.clear();
  openedAt_ = std::string::npos;
  removeFolder();
}

void RecoveryJournal::removeFolder() {
  std::error_code error;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
  base_.reset();
  log_.reset();
  lock_.reset();
}
