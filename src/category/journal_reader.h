// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back a journal that an ended program left: what it holds, how far, and what is wrong with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "controls/line_list.h"
#include "system/text_buffer.h"

// What "Speichern" would write apart from the lines, as a journal left it.
struct RecoveredState {
  std::string name;
  std::string symbol;
  bool modified = false;
};

// Why a journal cannot be offered back, or that it can.
enum class JournalProblem {
  None,               // whole, or cut short by the kill in its last record, which is dropped
  Damaged,            // whole records follow a damaged one: offered up to it, the rest named as lost
  Unreadable,         // damaged before anything could be restored, or its lines do not add up
  BaseDamaged,        // the copy of the opened file is not the one recorded (size or checksum)
  OpenedFileChanged,  // the lines stand on the opened file, not yet copied, and it changed since
  FilesMissing,       // no lock, no log, or no base where the log names one
  NotAFile,           // a file of the journal that is a link, a pipe, a device or another user's
  Empty,              // a log without even its first line
  TooLarge,           // a log larger than a journal can grow
  UnknownVersion,     // a first line this program did not write
  Newer,              // written by a newer version of the program, which will read it
};

// What a first reading of a journal found: its state and the facts of its log up to where it can be
// restored, every record checked, and the base the lines stand on checked byte for byte.
struct JournalReading {
  JournalProblem problem = JournalProblem::None;
  // FilesMissing, NotAFile: the file concerned, "log", "lock" or "base-N"; OpenedFileChanged: its path
  std::string problemFile;
  RecoveredState state;
  std::uint64_t restorableLength = 0;  // where the last record restored ends
  std::uint64_t lostChanges = 0;       // Damaged: records from the damage on that are not restored
  std::uint64_t linesFrom = 0;         // the record holding the last emptying or opening
  std::uint64_t currentBase = 0;       // 0: the lines stand on no base
  std::uint64_t currentBaseSize = 0;
  std::uint32_t currentBaseCrc = 0;
  std::uint64_t newestBase = 0;  // the highest base number the log names
  // Where the current base was not copied whole yet: the opened file it stands on instead.
  std::optional<TextSource> currentReference;
  // The base's text, read and checked once, for the replay to take.
  LoadedText baseText;
  bool offerable() const { return problem == JournalProblem::None || problem == JournalProblem::Damaged; }
};

// Reads the journal in `folder`, never through a link, never waiting on a pipe, with every read
// bounded (by a record's most, by a category's most for the base). Throws std::bad_alloc.
JournalReading readJournal(const std::filesystem::path& folder);

// Puts the journal's lines into `lines`: the base's text as the reading took it, and the log's records
// read and checked again. False when they no longer add up (the log changed since, or a line index
// outside the list); `lines` is then cleared. Once only: the reading's base text goes to the lines.
// Throws std::bad_alloc.
bool replayJournal(const std::filesystem::path& folder, JournalReading& reading, LineList& lines);

// The path of base-N in a journal's folder.
std::filesystem::path journalBasePath(const std::filesystem::path& folder, std::uint64_t number);
