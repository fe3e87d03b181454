// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal's files: a folder per program, its lock, its log of records and its bases.
#include "category/recovery_journal.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <system_error>

#include "category/journal_base_copy.h"
#include "category/journal_record.h"
#include "controls/line_list.h"
#include "system/file_descriptor.h"
#include "system/folder_entries.h"
#include "system/own_folder.h"
#include "system/temporary_folder.h"
#include "system/text_buffer.h"

// A folder per program under the state folder: "journal-XXXXXX", made as "new-XXXXXX" and renamed
// once its lock is held, so that no other program ever sees it unlocked while it is being made. Its
// files and records are described in journal_record.h.

namespace {

using journal::putNumber;
using journal::putText;
using journal::record;

constexpr std::string_view kJournalPrefix = "journal-";
constexpr std::string_view kNewPrefix = "new-";
// Below this, a log is not worth a new base even when it outweighs the one it has.
constexpr std::uint64_t kCheckpointFloor = std::uint64_t{1} << 20;
// From this size on, an opened text is copied by a thread while the log refers to the opened file;
// below it, copying and flushing it costs the first change a millisecond or two.
constexpr std::uint64_t kCopiedInBackground = std::uint64_t{1} << 20;
// Forces the symbol into the next record: a journal started again does not know which it recorded.
constexpr std::uint64_t kUnknownSymbolVersion = std::numeric_limits<std::uint64_t>::max();

struct JournalError {};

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

std::string checkedRecord(std::string_view payload) {
  if (payload.size() > journal::kMaxPayload) throw JournalError{};
  return record(payload);
}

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

bool lockedNow(const FileDescriptor& lock) {
  return lock.valid() && lock.tryLock() == FileDescriptor::LockResult::Taken;
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The CRC-32 of a text read whole, copied out of its memory files a piece at a time so that none of
// its pages is faulted in.
std::uint32_t checksumOf(const TextBuffer& text) {
  std::string chunk(std::size_t{1} << 17, '\0');
  std::uint32_t crc = 0;
  for (std::size_t at = 0; at < text.view().size();) {
    const std::size_t got = text.copy(at, chunk.data(), chunk.size());
    if (got == 0) throw JournalError{};
    crc = journal::crc32({chunk.data(), got}, crc);
    at += got;
  }
  return crc;
}

std::filesystem::file_time_type logTime(const LeftJournal& left) {
  return lastWriteTime(left.folder() / "log").value_or(std::filesystem::file_time_type::min());
}

// A folder "new-" whose program died while making it, before recording anything: removed once it is
// old enough that no program can still be on its way to its lock.
void removeIfAbandoned(const std::filesystem::path& folder) {
  const std::optional<std::filesystem::file_time_type> written = lastWriteTime(folder);
  if (written && std::filesystem::file_time_type::clock::now() - *written > std::chrono::minutes(1)) {
    removeTree(folder);
  }
}

}  // namespace

FoundJournals LeftJournal::find(const std::filesystem::path& stateFolder) {
  FoundJournals found;
  if (folderOwner(stateFolder) != FolderOwner::Own) return found;
  for (const std::filesystem::path& entry : folderEntries(stateFolder)) {
    const std::string name = entry.filename().string();
    const bool made = startsWith(name, kJournalPrefix);
    if (!made && !startsWith(name, kNewPrefix)) continue;
    // Another user's folder, or a link to one, is not this user's journal.
    if (folderOwner(entry) != FolderOwner::Own) continue;
    const std::filesystem::path lockPath = entry / "lock";
    FileDescriptor lock(lockPath, FileDescriptor::Access::Lock);
    const bool lockMissing = !lock.valid();
    // A running program holds its lock.
    if (!lockMissing && !lockedNow(lock)) continue;
    if (!made) {
      if (!lockMissing) removeIfAbandoned(entry);
      continue;
    }
    LeftJournal left(entry, std::move(lock));
    left.reading_ = readJournal(left.folder_);
    if (lockMissing) {
      left.reading_.problem = somethingAt(lockPath) ? JournalProblem::NotAFile : JournalProblem::FilesMissing;
      left.reading_.problemFile = "lock";
    }
    if (left.reading_.problem == JournalProblem::Newer) continue;
    if (left.reading_.problem == JournalProblem::None && !left.reading_.state.modified) {
      left.remove();
      continue;
    }
    (left.reading_.offerable() ? found.offerable : found.unreadable).push_back(std::move(left));
  }
  std::vector<std::pair<std::filesystem::file_time_type, std::size_t>> order;
  for (std::size_t i = 0; i < found.offerable.size(); ++i) order.emplace_back(logTime(found.offerable[i]), i);
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<LeftJournal> newestFirst;
  for (const auto& [time, i] : order) newestFirst.push_back(std::move(found.offerable[i]));
  found.offerable = std::move(newestFirst);
  return found;
}

bool LeftJournal::replay(LineList& lines) {
  if (replayJournal(folder_, reading_, lines)) return true;
  reading_.problem = JournalProblem::Unreadable;
  return false;
}

void LeftJournal::remove() {
  removeTree(folder_);
  lock_.reset();
}

void LeftJournal::keep() { (void)FileDescriptor(folder_ / "kept", FileDescriptor::Access::CreateLock); }

bool LeftJournal::kept() const { return plainFileAt(folder_ / "kept"); }

RecoveryJournal::~RecoveryJournal() = default;

void RecoveryJournal::start(const std::filesystem::path& stateFolder, const JournalState& state) {
  stateFolder_ = stateFolder;
  try {
    if (!makeFolders(stateFolder)) throw JournalError{};
    // Another user could read, change or replace what is written in a folder not the user's own.
    if (folderOwner(stateFolder) != FolderOwner::Own) throw JournalError{};
    std::optional<std::filesystem::path> made = makeTemporaryFolder(stateFolder, std::string(kNewPrefix));
    if (!made) throw JournalError{};
    folder_ = *made;
    FileDescriptor lock(folder_ / "lock", FileDescriptor::Access::CreateLock);
    if (!lockedNow(lock)) throw JournalError{};
    lock_ = std::move(lock);
    log_ = createFile(folder_ / "log", FileDescriptor::Access::CreateNewAppend);
    const std::string first = checkedRecord(wholeState(state));
    writeAll(log_, journal::magic() + first);
    logSinceBase_ = 0;
    const std::string suffix = folder_.filename().string().substr(kNewPrefix.size());
    const std::filesystem::path named = stateFolder / (std::string(kJournalPrefix) + suffix);
    if (!renameEntry(folder_, named)) throw JournalError{};
    folder_ = named;
    folderDirty_ = true;
    parentDirty_ = true;
    remember(state);
    if (state.modified) makeDurable();
  } catch (const JournalError&) {
    fail();
  }
}

void RecoveryJournal::adopt(LeftJournal&& left, const JournalState& state) {
  const JournalReading& reading = left.reading_;
  folder_ = left.folder_;
  stateFolder_ = folder_.parent_path();
  lock_ = std::move(left.lock_);
  try {
    if (!lock_.valid()) throw JournalError{};
    log_ = FileDescriptor(folder_ / "log", FileDescriptor::Access::Append);
    // A record cut short, or the damage the user was told of, would hide every record written after it.
    if (!log_.valid() || !log_.truncate(reading.restorableLength)) throw JournalError{};
    baseNumber_ = reading.currentBase;
    baseSize_ = reading.currentBaseSize;
    nextBase_ = reading.newestBase + 1;
    logSinceBase_ = reading.restorableLength;
    remember(state);
    // The ended program may have died before its last record reached the disk.
    makeDurable();
    // Lines that stand on the opened file stand on a copy of their own from here on.
    if (reading.currentReference) checkpoint(state);
  } catch (const JournalError&) {
    fail();
  }
}

void RecoveryJournal::follow(const LineList& lines, ItemsChange change) {
  switch (change.kind) {
    case ItemsChange::Kind::Reset:
      // Emptied, or a text read whole taken in.
      if (lines.textRead().sealed()) {
        linesOpened(lines.textRead());
      } else {
        linesCleared();
      }
      break;
    case ItemsChange::Kind::Inserted:  // the line list inserts only at its end
      lineAppended(lines.line(change.index));
      break;
    case ItemsChange::Kind::Replaced:
      lineReplaced(change.index, lines.line(change.index));
      break;
    case ItemsChange::Kind::Removed:
      lineRemoved(change.index);
      break;
  }
}

void RecoveryJournal::linesCleared() {
  if (!active() && lostTold_ && !stateFolder_.empty()) {
    start(stateFolder_, JournalState{});
    recordedSymbolVersion_ = kUnknownSymbolVersion;
  }
  if (!active()) return;
  putChange(pending_, 'C');
  baseNumber_ = 0;
  base_.reset();
  copy_.reset();
}

void RecoveryJournal::linesOpened(const TextBuffer& text) {
  if (!active()) return;
  const std::uint64_t size = text.view().size();
  const bool inBackground = size >= kCopiedInBackground && text.source();
  try {
    if (inBackground) {
      copyInBackground(text);
    } else {
      writeBase([&](const FileDescriptor& file) { return text.writeTo(file); }, size, checksumOf(text));
    }
  } catch (const JournalError&) {
    fail();
    return;
  }
  openedAt_ = pending_.size();
  putChange(pending_, inBackground ? 'F' : 'B');
  putNumber(pending_, baseNumber_, 8);
  putNumber(pending_, baseSize_, 8);
  if (inBackground) {
    journal::putIdentity(pending_, text.source()->identity);
    putText(pending_, text.source()->path.native());
  } else {
    putNumber(pending_, baseCrc_, 4);
  }
}

void RecoveryJournal::copyInBackground(const TextBuffer& text) {
  base_.reset();
  copy_.reset();
  baseNumber_ = nextBase_++;
  baseSize_ = text.view().size();
  baseCrc_ = 0;
  FileDescriptor target = createFile(journalBasePath(folder_, baseNumber_), FileDescriptor::Access::CreateNew);
  folderDirty_ = true;
  try {
    copy_ = std::make_unique<JournalBaseCopy>(text.shared(), baseSize_, std::move(target), folder_);
  } catch (const std::system_error&) {
    throw JournalError{};
  }
}

void RecoveryJournal::pauseCopy(bool paused) {
  if (copy_) copy_->pause(paused);
}

// The copy written since the last event: from this record on the journal no longer needs the opened
// file.
void RecoveryJournal::takeFinishedCopy() {
  if (!copy_) return;
  const std::optional<JournalBaseCopy::Outcome> outcome = copy_->outcome();
  if (!outcome) return;
  copy_.reset();
  if (!outcome->written) throw JournalError{};
  baseCrc_ = outcome->crc;
  std::string copied;
  putChange(copied, 'K');
  putNumber(copied, baseNumber_, 8);
  putNumber(copied, baseCrc_, 4);
  pending_.insert(0, copied);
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
        restart(now, std::string_view(pending_).substr(openedAt_));
      } else {
        takeFinishedCopy();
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

void RecoveryJournal::writeBase(const std::function<bool(const FileDescriptor&)>& write, std::uint64_t size,
                                std::uint32_t crc) {
  base_.reset();
  copy_.reset();
  baseNumber_ = nextBase_++;
  baseSize_ = size;
  baseCrc_ = crc;
  base_ = createFile(journalBasePath(folder_, baseNumber_), FileDescriptor::Access::CreateNew);
  folderDirty_ = true;
  if (!write(base_)) throw JournalError{};
  // Starts writing it back now, without waiting: by the time the category is first modified, the
  // flush that makes it durable usually finds nothing left to do.
  base_.startWriteBack();
}

// A file was opened or a new base made: a new log, holding the whole state and the lines' changes
// in its first record, replaces the old one, and the bases it no longer names go.
void RecoveryJournal::restart(const JournalState& now, std::string_view lineChanges) {
  std::string first = wholeState(now);
  first.append(lineChanges);
  const bool durable = now.modified || recordedModified_;

  // Until the rename is on the disk, the old log stands, with the bases it names.
  const std::filesystem::path fresh = folder_ / "log.new";
  FileDescriptor log = createFile(fresh, FileDescriptor::Access::ReplaceAppend);
  const std::string firstRecord = checkedRecord(first);
  writeAll(log, journal::magic() + firstRecord);
  if (durable) {
    if (base_.valid()) syncData(base_);
    base_.reset();
    syncData(log);
  }
  if (!renameEntry(fresh, folder_ / "log")) throw JournalError{};
  log_ = std::move(log);
  logSinceBase_ = 0;
  folderDirty_ = true;
  remember(now);
  if (durable) syncFolders();

  // Removing a base of a million objects takes tens of milliseconds: fine beside opening a file,
  // too dear for "Neue Kategorie", which leaves the old bases to the next opening or the end.
  for (const std::filesystem::path& entry : folderEntries(folder_)) {
    const std::string name = entry.filename().string();
    if (startsWith(name, "base-") && entry != journalBasePath(folder_, baseNumber_)) removeEntry(entry);
  }
}

// The lines as a file holds them become the new base; reading it back gives the same lines, as no
// line holds a break.
void RecoveryJournal::checkpoint(const JournalState& now) {
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  writeBase(
      [&](const FileDescriptor& file) {
        bool written = true;
        now.lines->writeText([&](std::string_view chunk) {
          if (!written) return;
          written = file.writeAll(chunk);
          size += chunk.size();
          crc = journal::crc32(chunk, crc);
        });
        return written;
      },
      0, 0);
  baseSize_ = size;
  baseCrc_ = crc;
  std::string lineChanges;
  putChange(lineChanges, 'B');
  putNumber(lineChanges, baseNumber_, 8);
  putNumber(lineChanges, baseSize_, 8);
  putNumber(lineChanges, baseCrc_, 4);
  restart(now, lineChanges);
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
  const std::string written = checkedRecord(payload);
  writeAll(log_, written);
  logSinceBase_ += written.size();
  // The end of the modified state (a save) is flushed too, so that a saved category is never
  // offered back after a power cut.
  const bool durable = now.modified || recordedModified_;
  remember(now);
  if (durable) makeDurable();
  if (now.lines && logSinceBase_ > std::max(baseSize_, kCheckpointFloor)) checkpoint(now);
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
  if (lostTold_) return;
  lostTold_ = true;
  if (lostHandler_) lostHandler_();
}

void RecoveryJournal::removeFolder() {
  copy_.reset();
  if (!folder_.empty()) removeTree(folder_);
  base_.reset();
  log_.reset();
  lock_.reset();
}
