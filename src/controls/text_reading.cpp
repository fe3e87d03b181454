// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a text in parts, each on a thread of its own, joined in order once all are read.
#include "controls/text_reading.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "system/plain_thread.h"
#include "system/thread_priority.h"

namespace {

// Small enough to stay in the cache between reading, splitting and copying on.
constexpr std::size_t kChunk = std::size_t{1} << 17;
// A part before the last is a whole number of these, as a joined text needs.
constexpr std::uint64_t kPartUnit = std::uint64_t{2} << 20;
// A text shorter than two of these is read in one part, on the calling thread.
constexpr std::uint64_t kLeastPart = 4 * kPartUnit;
// Reading more files at once than this gains nothing but threads.
constexpr unsigned kMostParts = 8;
// How often the waiting thread tells the progress while the parts are read.
constexpr std::chrono::milliseconds kProgressEvery{20};

unsigned partsFor(std::uint64_t size) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(
      std::min<std::uint64_t>({cores, kMostParts, std::max<std::uint64_t>(1, size / kLeastPart)}));
}

// One part being read: its text, and how its reading ended. Its room is made before its thread starts:
// a thread that allocates gets an arena of the allocator's own, address space the program keeps.
struct PartReading {
  PartReading(std::uint64_t from, std::uint64_t to, std::uint64_t expected)
      : text(static_cast<std::size_t>(from)), from(from), to(to), chunk(kChunk) {
    text.expect(static_cast<std::size_t>(std::min<std::uint64_t>(expected, LineSplitter::kMaxSize)));
  }
  LoadedText text;
  std::uint64_t from;
  std::uint64_t to;  // the file's end for the last part
  std::vector<char> chunk;
  bool failed = false;
  bool reachedEnd = false;  // the file ended before the part did
  std::exception_ptr error;
};

// Reads the part's bytes into its text, until `stop`.
void readPart(const FileDescriptor& file, PartReading& part, std::atomic<std::uint64_t>& done,
              const std::atomic<bool>& stop) {
  try {
    std::vector<char>& chunk = part.chunk;
    for (std::uint64_t at = part.from; at < part.to && !part.text.ended() && !stop.load(std::memory_order_relaxed);) {
      const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), part.to - at));
      const std::optional<std::size_t> got = file.readSomeAt(at, chunk.data(), wanted);
      if (!got) {
        part.failed = true;
        return;
      }
      if (*got == 0) {
        part.reachedEnd = true;
        return;
      }
      part.text.take({chunk.data(), *got});
      at += *got;
      done.fetch_add(*got, std::memory_order_relaxed);
    }
  } catch (...) {
    part.error = std::current_exception();
  }
}

// The threads reading the parts, each told when it has ended; stopped and waited for however the
// reading ends.
class PartThreads {
 public:
  explicit PartThreads(const FileDescriptor& file) : file_(file) {}
  PartThreads(const PartThreads&) = delete;
  PartThreads& operator=(const PartThreads&) = delete;
  ~PartThreads() {
    stop_.store(true);
    threads_.clear();  // each waits for its thread
  }

  // Room for `count` parts, made before any starts.
  void expect(std::size_t count) {
    runs_.reserve(count);
    threads_.reserve(count);
  }
  void start(PartReading& part) {
    runs_.push_back({this, &part});
    threads_.push_back(std::make_unique<PlainThread>(&PartThreads::run, &runs_.back()));
  }
  // Waits at most `time` for all to end; true once they have.
  bool waitAll(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, time, [this] { return finished_ == threads_.size(); });
  }
  std::uint64_t bytesRead() const { return done_.load(std::memory_order_relaxed); }

 private:
  struct Run {
    PartThreads* threads;
    PartReading* part;
  };
  static void run(void* argument) {
    const Run& run = *static_cast<const Run*>(argument);
    // As many threads as processors would keep the window and the display server from painting.
    yieldProcessorsToOthers();
    readPart(run.threads->file_, *run.part, run.threads->done_, run.threads->stop_);
    const std::lock_guard lock(run.threads->mutex_);
    ++run.threads->finished_;
    run.threads->ended_.notify_all();
  }

  const FileDescriptor& file_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable ended_;
  std::size_t finished_ = 0;
  std::vector<Run> runs_;
  std::vector<std::unique_ptr<PlainThread>> threads_;  // last: they go first
};

std::optional<LoadedText> readInOnePart(const FileDescriptor& file, std::uint64_t size, Progress& progress) {
  LoadedText text;
  text.expect(static_cast<std::size_t>(std::min<std::uint64_t>(size, LineSplitter::kMaxSize)));
  std::vector<char> chunk(kChunk);
  std::uint64_t done = 0;
  while (!text.ended()) {
    // A file that grows while it is read is read to its end; the bar waits at its end meanwhile.
    progress.advance(std::min(done, size), size);
    const std::optional<std::size_t> got = file.readSomeAt(done, chunk.data(), chunk.size());
    if (!got) return std::nullopt;
    if (*got == 0) break;
    text.take({chunk.data(), *got});
    done += *got;
  }
  text.finish();
  return text;
}

}  // namespace

std::optional<LoadedText> readText(const FileDescriptor& file, std::uint64_t size, Progress& progress) {
  const unsigned count = partsFor(size);
  if (count == 1) return readInOnePart(file, size, progress);

  // Each part splits its lines while its chunk is in the cache and writes it into a memory file of its
  // own; the parts are joined once all are read. The last part reads on to the file's end, should
  // the file have grown.
  const std::uint64_t length = (size / count + kPartUnit - 1) / kPartUnit * kPartUnit;
  std::vector<PartReading> parts;
  parts.reserve(count);
  for (unsigned k = 0; k < count && k * length < size; ++k) {
    const std::uint64_t from = k * length;
    const bool last = k + 1 == count || from + length >= size;
    // The first part's room takes the lines of all: the others' join it there.
    parts.emplace_back(from, last ? UINT64_MAX : from + length, k == 0 ? size : length);
  }
  {
    PartThreads threads(file);
    threads.expect(parts.size());
    for (PartReading& part : parts) threads.start(part);
    do {
      progress.advance(std::min(threads.bytesRead(), size), size);
    } while (!threads.waitAll(kProgressEvery));
  }

  // The text is the parts up to the first one that ended early: at a NUL, or where the file ended
  // sooner than it did when reading began. What went wrong in a part after that does not count.
  std::vector<LoadedText> texts;
  for (PartReading& part : parts) {
    if (part.error) std::rethrow_exception(part.error);
    if (part.failed) return std::nullopt;
    const bool last = part.text.ended() || part.reachedEnd;
    texts.push_back(std::move(part.text));
    if (last) break;
  }
  return LoadedText::joined(std::move(texts));
}
