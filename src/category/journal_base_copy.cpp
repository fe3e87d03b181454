// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the journal's copy of an opened text on a thread of its own.
#include "category/journal_base_copy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "category/journal_record.h"
#include "system/thread_priority.h"

namespace {

// Small enough to stay in the cache between reading, checking and writing.
constexpr std::size_t kChunk = std::size_t{1} << 17;
// Flushed one after the other, through the disk's own cache, so that stopping never waits for more
// than one of them, nor does a flush of the journal's log: that flush empties the disk's whole cache,
// and with only the file's pages written back it found there all the copy had written so far (a
// change half a second after opening ten million objects waited 115 ms for it, one flushed stretch at
// a time 2 ms).
constexpr std::uint64_t kStretch = std::uint64_t{1} << 20;

}  // namespace

JournalBaseCopy::JournalBaseCopy(SharedText source, std::uint64_t size, FileDescriptor target,
                                 std::filesystem::path folder)
    : source_(std::move(source)), size_(size), target_(std::move(target)), folder_(std::move(folder)), thread_([this] {
        run();
      }) {}

JournalBaseCopy::~JournalBaseCopy() {
  {
    const std::lock_guard lock(mutex_);
    stop_.store(true);
  }
  resumed_.notify_all();
  thread_.join();
}

void JournalBaseCopy::pause(bool paused) {
  {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
  }
  resumed_.notify_all();
}

bool JournalBaseCopy::goOn() {
  std::unique_lock lock(mutex_);
  resumed_.wait(lock, [this] { return !paused_ || stop_.load(); });
  return !stop_.load();
}

std::optional<JournalBaseCopy::Outcome> JournalBaseCopy::outcome() const {
  if (!done_.load(std::memory_order_acquire)) return std::nullopt;
  return outcome_;
}

void JournalBaseCopy::run() {
  // Background work: the window and the program's own reading come first, on the disk and the processors.
  yieldDiskToOthers();
  yieldProcessorsToOthers();
  Outcome outcome;
  std::string chunk(kChunk, '\0');
  std::uint64_t flushed = 0;
  bool written = true;
  for (std::uint64_t at = 0; written && at < size_ && goOn();) {
    const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size_ - at));
    written = source_.readAt(at, chunk.data(), length) && target_.writeAll({chunk.data(), length});
    outcome.crc = journal::crc32({chunk.data(), length}, outcome.crc);
    at += length;
    if (written && (at - flushed >= kStretch || at == size_)) {
      written = target_.syncData();
      flushed = at;
    }
  }
  if (written && flushed == size_ && !stop_.load()) {
    const FileDescriptor folder(folder_, FileDescriptor::Access::Folder);
    outcome.written = target_.syncData() && folder.valid() && folder.syncFolder();
  }
  outcome_ = outcome;
  done_.store(true, std::memory_order_release);
}
