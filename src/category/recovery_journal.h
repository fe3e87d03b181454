// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal: every change to what "Speichern" would write, on the disk as it happens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "category/journal_base_copy.h"
#include "category/journal_reader.h"
#include "controls/item_list.h"
#include "system/file_descriptor.h"

class LineList;
class TextBuffer;

// What "Speichern" would write, apart from the lines, as the window holds it: the category name,
// the symbol file's bytes with the picture's version (to see a change without comparing the
// bytes), whether the category is modified, and the lines, from which a new base is made when the
// log has grown past the old one.
struct JournalState {
  std::string_view name;
  std::string_view symbol;
  std::uint64_t symbolVersion = 0;
  bool modified = false;
  const LineList* lines = nullptr;
};

struct FoundJournals;

// A journal whose program no longer runs. Finding it takes its lock, so that no other program
// starting at the same moment offers it too; the lock goes with this object (or with the process).
class LeftJournal {
 public:
  // The journals under `stateFolder` that ended programs left: the offerable ones newest first, and
  // those that cannot be read, to be named. Only folders of the user's that nobody else may write to
  // are looked at. Journals of ended programs without unsaved changes are removed on the way;
  // journals of running programs and of newer versions of the program are left alone.
  // Throws std::bad_alloc.
  static FoundJournals find(const std::filesystem::path& stateFolder);

  const std::filesystem::path& folder() const { return folder_; }
  const JournalReading& reading() const { return reading_; }
  const RecoveredState& state() const { return reading_.state; }

  // Puts the ended program's lines into `lines`, every byte checked again. False when they do not add
  // up; the journal then counts as unreadable and `lines` is left cleared. Throws std::bad_alloc.
  bool replay(LineList& lines);

  // The user chose to have it deleted.
  void remove();
  // The user chose to keep it for later: it is not asked about again on its own.
  void keep();
  bool kept() const;

 private:
  friend class RecoveryJournal;
  LeftJournal(std::filesystem::path folder, FileDescriptor lock) : folder_(std::move(folder)), lock_(std::move(lock)) {}

  std::filesystem::path folder_;
  FileDescriptor lock_;  // not valid where the journal had no lock file
  JournalReading reading_;
};

struct FoundJournals {
  std::vector<LeftJournal> offerable;
  std::vector<LeftJournal> unreadable;
};

// The journal of this program. Until it is started it records nothing, so a window without one
// (tests, benchmarks) behaves exactly as before.
//
// It follows each change of the line list as its observer (the line concerned, never the whole
// list); at the end of every window event `commit` adds the name, symbol and modified state
// where they changed, and writes the event's changes as one checksummed record, flushed to the disk
// (fdatasync) while the category is modified. A record cut short by a crash is not read back, so a
// restored category is the one after some complete event, never one half-way through.
//
// The base: a category read from a file is copied into the journal's folder, from the memory files
// the text was read into, and the records that follow refer to that copy, so that in the end the
// journal never depends on the opened file, which may be changed, replaced or removed afterwards.
// A small text is copied as it is opened and forced to the disk when the category first becomes
// modified. A large one would make that first change wait for the whole copy to reach the disk
// (tens of milliseconds at a million objects, up to half a second at ten million), so a thread
// copies it (JournalBaseCopy) and until that copy is whole on the disk the log refers to the opened
// file instead: its path, the size of its text and its identity (device, inode, size, times). The
// first change then writes only its own record. The event after the copy is done records that the
// copy now stands for the file. A journal left before that restores from the opened file only while
// it is still the file that was read, and otherwise names it as changed; never other lines.
//
// A save does not start a new base: the journal goes on from the base it has, with the save
// recorded as the end of the modified state, so that nothing is offered back after it. The
// records since the base stay, so the next change costs as little as any other. Opening starts
// the journal over with its new base; "Neue Kategorie" is recorded as any other change, since
// starting over means a new file and flushing the folder, which costs milliseconds.
//
// The log does not grow without bound: once its records since the base outweigh the base (or a
// megabyte where there is hardly one), the lines are written out as a new base and a new log starts
// from it, as when a file is opened.
//
// Errors of the journal's own files (a full disk, a read-only or foreign state folder) never reach
// the user's commands: the journal removes what it wrote and stops, since a journal that missed a
// change must not be offered back, and tells the user once a session through the handler that unsaved
// changes no longer survive a crash. It tries again at the next opening or new category.
class RecoveryJournal {
 public:
  RecoveryJournal() = default;
  RecoveryJournal(const RecoveryJournal&) = delete;
  RecoveryJournal& operator=(const RecoveryJournal&) = delete;
  ~RecoveryJournal();

  bool active() const { return lock_.valid(); }
  // Called the first time in a session that the journal cannot be written.
  void setLostHandler(std::function<void()> handler) { lostHandler_ = std::move(handler); }
  const std::filesystem::path& folder() const { return folder_; }

  // Starts a journal of its own in a new folder under `stateFolder`, the line list empty.
  void start(const std::filesystem::path& stateFolder, const JournalState& state);
  // Carries on an ended program's journal, whose category the window now shows as `state` says.
  // A damaged journal goes on from the last record restored; the records after it were named as lost.
  void adopt(LeftJournal&& left, const JournalState& state);

  // A change of `lines`, as their observer is told of it: emptied, a text read whole taken, a line
  // appended, replaced or removed.
  void follow(const LineList& lines, ItemsChange change);

  // The end of one window event: records what changed since the last one.
  void commit(const JournalState& now);

  // Holds the copy of an opened text that is still being written while a save writes (see
  // JournalBaseCopy::pause), and lets it go on.
  void pauseCopy(bool paused);

  // The program ends on purpose (the window was closed): nothing is left to offer back.
  void discard();

 private:
  void linesCleared();
  void linesOpened(const TextBuffer& text);
  void copyInBackground(const TextBuffer& text);
  void takeFinishedCopy();
  void lineAppended(std::string_view line);
  void lineReplaced(int index, std::string_view line);
  void lineRemoved(int index);
  void writeBase(const std::function<bool(const FileDescriptor&)>& write, std::uint64_t size, std::uint32_t crc);
  void restart(const JournalState& now, std::string_view lineChanges);
  void checkpoint(const JournalState& now);
  void append(const JournalState& now);
  void remember(const JournalState& now);
  void makeDurable();
  void syncFolders();
  void fail();
  void removeFolder();

  std::filesystem::path stateFolder_;  // where a journal is tried again after it failed
  std::filesystem::path folder_;
  FileDescriptor lock_;
  FileDescriptor log_;
  FileDescriptor base_;                    // the newest base while it may not be on the disk yet
  std::unique_ptr<JournalBaseCopy> copy_;  // the newest base while a thread writes it
  std::uint64_t baseNumber_ = 0;
  std::uint64_t nextBase_ = 1;
  std::uint64_t baseSize_ = 0;
  std::uint32_t baseCrc_ = 0;
  // The bytes of the changes recorded since the log started. The whole state that opens the log does not
  // count: it holds the symbol file, which a new base would only write again.
  std::uint64_t logSinceBase_ = 0;
  bool folderDirty_ = false;  // a file created or renamed in the folder, not yet on the disk
  bool parentDirty_ = false;  // the folder itself, not yet on the disk
  std::string recordedName_;
  std::uint64_t recordedSymbolVersion_ = 0;
  bool recordedModified_ = false;
  std::string pending_;                       // the line changes of the running event, encoded
  std::size_t openedAt_ = std::string::npos;  // where the last opening starts in pending_
  std::function<void()> lostHandler_;
  bool lostTold_ = false;
};
