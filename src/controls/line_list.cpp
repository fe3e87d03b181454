// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, editing and writing the lines of a multi-line text without copying each line.
#include "controls/line_list.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "system/large_pages.h"

LoadedText LoadedText::whole(std::string_view text) {
  LoadedText loaded;
  loaded.expect(text.size());
  loaded.take(text);
  loaded.finish();
  return loaded;
}

// Nothing is allocated while the part is taken but the starts of more lines than the room expected
// holds: the part is taken on a thread of its own (see PlainThread).
LoadedText::LoadedText(std::size_t from) : splitter_(from) { bytes_.prepare(); }

LoadedText LoadedText::joined(std::vector<LoadedText> parts) {
  LoadedText text;
  if (parts.empty()) {
    text.finish();
    return text;
  }
  std::vector<TextBuffer> bytes;
  for (LoadedText& part : parts) {
    const bool ended = part.ended();
    if (bytes.empty()) {
      text.splitter_ = std::move(part.splitter_);
    } else {
      text.splitter_.follow(std::move(part.splitter_));
    }
    bytes.push_back(std::move(part.bytes_));
    if (ended) break;
  }
  text.bytes_ = TextBuffer::joined(std::move(bytes));
  text.finish();
  return text;
}

std::size_t LoadedText::take(std::string_view bytes) {
  const std::size_t taken = splitter_.take(bytes);
  bytes_.append(bytes.substr(0, taken));
  return taken;
}

void LoadedText::finish() {
  if (finished_) return;
  bytes_.seal();
  lines_ = splitter_.finish();
  // Room for the objects added later: growing the index in the middle of a session would copy all of
  // it at once, a pause the user feels at millions of lines. Room never used is never touched, but
  // what a text far shorter than its file (a NUL ends it early) left unused is given back.
  std::vector<std::uint32_t>& starts = lines_.starts;
  const std::size_t count = starts.size();
  const std::size_t wanted = count + count / 4 + 1024;
  if (starts.capacity() < count + count / 8 + 1024 || starts.capacity() > 4 * wanted) {
    std::vector<std::uint32_t> fitted;
    fitted.reserve(wanted);
    fitted.assign(starts.begin(), starts.end());
    starts = std::move(fitted);
  }
  finished_ = true;
}

std::string_view LineList::line(int k) const {
  if (k < 0 || k >= count()) return {};
  const std::uint32_t ref = refs_[static_cast<std::size_t>(k)];
  if ((ref & kAdded) != 0) return added_.at(ref & ~kAdded);
  const std::string_view text = loaded_.view();
  const char* const start = text.data() + ref;
  return {start, static_cast<std::size_t>(findBreakOrNul(start, text.data() + text.size()) - start)};
}

std::uint32_t LineList::keep(std::string line) {
  static_assert(AddedLines::kMaxSlots <= kAdded, "a slot fits beside the top bit");
  return kAdded | added_.keep(std::move(line));
}

void LineList::drop(std::uint32_t ref) {
  if ((ref & kAdded) != 0) {
    added_.drop(ref & ~kAdded);
    return;
  }
  if (dropped_.size() == dropped_.capacity()) makeRoomToDrop();
  dropped_.push_back(ref);
  droppedBytes_ += extentRead(ref);
}

// Room for every line in the list to be dropped, made once: growing the list of lines dropped as they
// come would copy all of it, into fresh memory faulted in 4 KiB at a time, in the middle of a command
// (52 ms at five million lines). Room never used is never touched.
void LineList::makeRoomToDrop() {
  const std::size_t wanted = std::max(dropped_.size() * 2, refs_.size() + 1);
  std::vector<std::uint32_t> room;
  room.reserve(wanted);
  adviseLargePages(room.data(), room.capacity() * sizeof(std::uint32_t));
  room.assign(dropped_.begin(), dropped_.end());
  dropped_ = std::move(room);
}

// The bytes line read `ref` takes in the text read, its break included.
std::size_t LineList::extentRead(std::uint32_t ref) const {
  const std::string_view text = loaded_.view();
  const char* const start = text.data() + ref;
  const char* const end = text.data() + text.size();
  const char* const brk = findBreakOrNul(start, end);
  if (brk == end) return static_cast<std::size_t>(end - start);
  const bool crLf = *brk == '\r' && brk + 1 != end && brk[1] == '\n';
  return static_cast<std::size_t>(brk - start) + (crLf ? 2 : 1);
}

void LineList::reclaimWhenWorthIt() noexcept {
  const std::size_t left = loaded_.view().size() - droppedBytes_ + added_.bytes();
  if (droppedBytes_ <= left) return;
  // Without the memory for the new text, or should the system fail to copy it, the list stays as it
  // was, whole: the change itself is done, and a later one tries again.
  try {
    compactLinesRead();
  } catch (const std::bad_alloc&) {
  } catch (const std::system_error&) {
  }
}

void LineList::append(std::string line) {
  // A last line without a break stays so; the new line follows it after a CR LF.
  refs_.push_back(keep(std::move(line)));
  notify(ItemsChange::Kind::Inserted, count() - 1);
}

void LineList::replace(int k, std::string line) {
  if (k < 0 || k >= count()) return;
  const std::uint32_t added = keep(std::move(line));
  drop(refs_[static_cast<std::size_t>(k)]);
  refs_[static_cast<std::size_t>(k)] = added;
  reclaimWhenWorthIt();
  notify(ItemsChange::Kind::Replaced, k);
}

void LineList::remove(int k) {
  if (k < 0 || k >= count()) return;
  // Removing the last line takes the break before it, so the text ends with a break again.
  if (k == count() - 1) endsWithBreak_ = true;
  drop(refs_[static_cast<std::size_t>(k)]);
  refs_.erase(refs_.begin() + k);
  reclaimWhenWorthIt();
  notify(ItemsChange::Kind::Removed, k);
}

void LineList::clear() {
  // Fresh containers, not emptied ones: an emptied vector keeps its capacity.
  refs_ = std::vector<std::uint32_t>();
  added_ = AddedLines();
  loaded_ = TextBuffer();
  dropped_ = std::vector<std::uint32_t>();
  droppedBytes_ = 0;
  crLfOnly_ = true;
  endsWithBreak_ = true;
  notify(ItemsChange::Kind::Reset, 0);
}

void LineList::assign(LoadedText text) {
  text.finish();
  refs_ = std::move(text.lines_.starts);
  endsWithBreak_ = text.lines_.endsWithBreak;
  crLfOnly_ = text.lines_.crLfOnly;
  loaded_ = std::move(text.bytes_);
  added_ = AddedLines();
  dropped_ = std::vector<std::uint32_t>();
  droppedBytes_ = 0;
  notify(ItemsChange::Kind::Reset, 0);
}

void LineList::assignText(std::string_view text) { assign(LoadedText::whole(text)); }

// The last line of the run that starts at line k: the lines after it that were read, stand right
// after it in the text read, and keep their breaks as a save writes them.
std::size_t LineList::lastOfRun(std::size_t k, const std::vector<std::uint32_t>& droppedInOrder) const {
  if (!crLfOnly_) return k;
  const auto gap = std::upper_bound(droppedInOrder.begin(), droppedInOrder.end(), refs_[k]);
  const std::uint32_t end = gap == droppedInOrder.end() ? kAdded : *gap;
  std::size_t last = k;
  while (last + 1 < refs_.size() && refs_[last + 1] < end) ++last;
  return last;
}

namespace {

constexpr std::size_t kChunk = 1 << 20;

// Gathers small pieces into chunks of a mebibyte for the sink; large pieces pass straight through.
class ChunkedSink {
 public:
  explicit ChunkedSink(const std::function<void(std::string_view chunk)>& sink) : sink_(sink) {}

  void put(std::string_view piece) {
    if (buffer_.empty() && piece.size() >= kChunk / 2) {
      sink_(piece);
      return;
    }
    while (!piece.empty()) {
      if (buffer_.capacity() == 0) buffer_.reserve(kChunk);
      const std::size_t part = std::min(piece.size(), kChunk - buffer_.size());
      buffer_.append(piece.substr(0, part));
      piece.remove_prefix(part);
      if (buffer_.size() == kChunk) flush();
    }
  }
  void flush() {
    if (!buffer_.empty()) sink_(buffer_);
    buffer_.clear();
  }

 private:
  const std::function<void(std::string_view chunk)>& sink_;
  std::string buffer_;
};

// The text read, taken in windows copied from its memory files, not through its mapping: the lines
// read keep their order, so the windows move forward through the text once, and no page of it has
// to be faulted in for a save.
class ReadWindow {
 public:
  explicit ReadWindow(const TextBuffer& text) : text_(text), size_(text.view().size()) {}

  // The bytes from `at` to the window's end; empty at the text's end.
  std::string_view from(std::size_t at) {
    if (at < start_ || at >= start_ + window_.size()) {
      window_.resize(std::min(kChunk, size_ - at));
      window_.resize(text_.copy(at, window_.data(), window_.size()));
      start_ = at;
    }
    return std::string_view(window_).substr(at - start_);
  }
  // Bytes `at` to `end` as they stand.
  void putStretch(std::size_t at, std::size_t end, ChunkedSink& out) {
    while (at < end) {
      const std::string_view piece = from(at).substr(0, end - at);
      out.put(piece);
      at += piece.size();
    }
  }
  // The line starting at `at`, without its break; its length.
  std::size_t putLine(std::size_t at, ChunkedSink& out) {
    return walkLine(at, [&](std::string_view piece) { out.put(piece); });
  }
  // Measured in small pieces of its own: the window is kept for the bytes that are copied, and a line
  // measured at the end of every run sent would otherwise copy a whole window for each.
  std::size_t lineLength(std::size_t at) const {
    char piece[4096];
    const std::size_t start = at;
    while (at < size_) {
      const std::size_t got = text_.copy(at, piece, sizeof piece);
      if (got == 0) break;
      const char* const end = findBreakOrNul(piece, piece + got);
      at += static_cast<std::size_t>(end - piece);
      if (end != piece + got) break;
    }
    return at - start;
  }

 private:
  template <class Take>
  std::size_t walkLine(std::size_t at, const Take& take) {
    const std::size_t start = at;
    while (at < size_) {
      const std::string_view rest = from(at);
      const char* const end = findBreakOrNul(rest.data(), rest.data() + rest.size());
      take({rest.data(), static_cast<std::size_t>(end - rest.data())});
      at += static_cast<std::size_t>(end - rest.data());
      if (end != rest.data() + rest.size()) break;
    }
    return at - start;
  }

  const TextBuffer& text_;
  std::size_t size_;
  std::string window_;
  std::size_t start_ = 0;
};

// The starts of the lines dropped, in the order of the text: removing from the end, the usual way of
// thinning out a list, drops them backwards, which needs no sort.
std::vector<std::uint32_t> inTextOrder(std::vector<std::uint32_t> starts) {
  if (std::is_sorted(starts.begin(), starts.end(), std::greater<>())) {
    std::reverse(starts.begin(), starts.end());
  } else {
    std::sort(starts.begin(), starts.end());
  }
  return starts;
}

}  // namespace

void LineList::writeText(const std::function<void(std::string_view chunk)>& sink) const { writeText(sink, nullptr); }

void LineList::writeText(const std::function<void(std::string_view chunk)>& sink, const StretchSink& send) const {
  // Shorter runs cost more as a call of their own than as bytes copied.
  constexpr std::size_t kSentFrom = std::size_t{1} << 16;
  ChunkedSink out(sink);
  ReadWindow read(loaded_);
  const std::vector<std::uint32_t> droppedInOrder = inTextOrder(dropped_);
  for (std::size_t k = 0; k < refs_.size(); ++k) {
    const std::uint32_t ref = refs_[k];
    if ((ref & kAdded) != 0) {
      out.put(added_.at(ref & ~kAdded));
    } else {
      // The lines before the run's last one go out as they stand, breaks included.
      const std::size_t last = lastOfRun(k, droppedInOrder);
      if (send && refs_[last] - ref >= kSentFrom) {
        out.flush();
        send(loaded_, ref, refs_[last] + read.lineLength(refs_[last]) - ref);
        k = last;
      } else {
        read.putStretch(ref, refs_[last], out);
        k = last;
        read.putLine(refs_[k], out);
      }
    }
    if (k + 1 < refs_.size() || endsWithBreak_) out.put("\r\n");
  }
  out.flush();
}

std::string LineList::text() const {
  std::string text;
  writeText([&](std::string_view chunk) { text.append(chunk); });
  return text;
}

void LineList::compactLinesRead() {
  // Shorter runs cost more as a call of their own than as bytes copied.
  constexpr std::size_t kSentFrom = std::size_t{1} << 16;
  // The index keeps its room for the objects added later.
  std::vector<std::uint32_t> refs;
  refs.reserve(refs_.capacity());
  TextBuffer compact;
  const std::function<void(std::string_view chunk)> append = [&](std::string_view chunk) { compact.append(chunk); };
  ChunkedSink out(append);
  ReadWindow read(loaded_);
  const std::vector<std::uint32_t> droppedInOrder = inTextOrder(dropped_);
  // Run by run: the lines of a run keep their distances, each line's new place is its old one moved
  // by as much as the run, and a long run is copied by the system as one stretch.
  std::size_t size = 0;
  for (std::size_t k = 0; k < refs_.size(); ++k) {
    const std::uint32_t ref = refs_[k];
    if ((ref & kAdded) != 0) {
      refs.push_back(ref);
      continue;
    }
    const std::size_t last = lastOfRun(k, droppedInOrder);
    const std::size_t end = refs_[last] + read.lineLength(refs_[last]);
    for (std::size_t j = k; j <= last; ++j) refs.push_back(static_cast<std::uint32_t>(refs_[j] - ref + size));
    if (end - ref >= kSentFrom) {
      out.flush();
      compact.appendFrom(loaded_, ref, end - ref);
    } else {
      read.putStretch(ref, end, out);
    }
    out.put("\r\n");
    size += end - ref + 2;
    k = last;
  }
  out.flush();
  compact.seal();
  refs_ = std::move(refs);
  loaded_ = std::move(compact);
  dropped_ = std::vector<std::uint32_t>();
  droppedBytes_ = 0;
  crLfOnly_ = true;
}
