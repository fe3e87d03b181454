// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's copy of an opened text, written and flushed on a thread of its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "system/file_descriptor.h"
#include "system/text_buffer.h"

// Copying a large text into the journal and flushing it to the disk takes from tens of milliseconds
// to seconds; done on the window's thread, it froze the first change after opening. Here a thread
// reads the memory files the text was read into, computes the CRC-32 on the way, writes the copy a
// stretch at a time, each stretch flushed before the next, and the folder after the file. Until it is
// done the journal stands on the opened file itself (see RecoveryJournal).
class JournalBaseCopy {
 public:
  // Copies `size` bytes of `source` into `target`, a new file in `folder`.
  JournalBaseCopy(SharedText source, std::uint64_t size, FileDescriptor target, std::filesystem::path folder);
  JournalBaseCopy(const JournalBaseCopy&) = delete;
  JournalBaseCopy& operator=(const JournalBaseCopy&) = delete;
  // Stops the copy where it is, after the stretch in hand, and waits for the thread.
  ~JournalBaseCopy();

  struct Outcome {
    bool written = false;  // whole and on the disk
    std::uint32_t crc = 0;
  };
  // Holds the copy after the stretch in hand until told to go on: a save writing meanwhile shares the
  // disk with it, and the save is what the user waits for.
  void pause(bool paused);

  // The outcome once the thread is done, without waiting for it.
  std::optional<Outcome> outcome() const;

 private:
  void run();
  // Waits while paused; false once told to stop.
  bool goOn();

  const SharedText source_;
  const std::uint64_t size_;
  const FileDescriptor target_;
  const std::filesystem::path folder_;
  Outcome outcome_;  // the thread's until done_ is set
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable resumed_;
  bool paused_ = false;
  std::atomic<bool> done_{false};
  std::thread thread_;  // last: starts once everything it uses is in place
};
