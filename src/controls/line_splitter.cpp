// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a text into lines at CR LF, LF and CR.
#include "controls/line_splitter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "system/large_pages.h"

// A part after the first starts no line at its first byte: the break before it does, in the part
// before.
LineSplitter::LineSplitter(std::size_t from) : size_(from), from_(from) {
  if (from != 0) starts_.clear();
}

void LineSplitter::follow(LineSplitter&& next) {
  if (ended_ || next.size_ == size_) return;
  if (next.startsWithLf_ && afterCr_ == size_) {
    // The CR last here and the LF first there are one break, after the LF.
    starts_.pop_back();
    lonelyBreaks_ -= 2;
  }
  starts_.insert(starts_.end(), next.starts_.begin(), next.starts_.end());
  // The part's room goes now, not when the whole text is done: the two never need to be held at once.
  next.starts_ = std::vector<std::uint32_t>();
  size_ = next.size_;
  afterCr_ = next.afterCr_;
  lonelyBreaks_ += next.lonelyBreaks_;
  ended_ = next.ended_;
}

void LineSplitter::expect(std::size_t bytes) {
  // Object lines are rarely shorter than 32 bytes; room that stays unused is never touched and costs
  // no memory, while growing copies every start.
  starts_.reserve(std::min(bytes, kMaxSize) / 32 + 16);
  adviseLargePages(starts_.data(), starts_.capacity() * sizeof(std::uint32_t));
}

std::size_t LineSplitter::take(std::string_view bytes) {
  if (ended_) return 0;
  if (bytes.empty()) return 0;
  const char* const begin = bytes.data();
  const char* end = begin + bytes.size();
  if (size_ == from_) startsWithLf_ = bytes.front() == '\n';
  if (size_ + bytes.size() > kMaxSize) {
    // Only what comes before a NUL belongs to the text.
    const void* nul = std::memchr(begin, '\0', bytes.size());
    if (size_ + static_cast<std::size_t>((nul == nullptr ? end : static_cast<const char*>(nul)) - begin) > kMaxSize) {
      throw std::length_error("text too long for a line list");
    }
  }
  const char* p = takeBlocks(begin, end);
  for (; (p = findBreakOrNul(p, end)) != end; ++p) {
    if (*p == '\0') {
      end = p;
      ended_ = true;
      break;
    }
    const std::size_t after = size_ + static_cast<std::size_t>(p - begin) + 1;
    if (*p == '\n' && afterCr_ == after - 1) {
      // The LF of a CR LF: the line begins after it, not after the CR.
      starts_.back() = static_cast<std::uint32_t>(after);
      --lonelyBreaks_;
      continue;
    }
    starts_.push_back(static_cast<std::uint32_t>(after));
    ++lonelyBreaks_;
    if (*p == '\r') afterCr_ = after;
  }
  const auto taken = static_cast<std::size_t>(end - begin);
  size_ += taken;
  return taken;
}

namespace {

std::size_t bitCount(std::uint64_t bits) { return static_cast<std::size_t>(__builtin_popcountll(bits)); }

}  // namespace

// The same rules as the byte-wise loop in take, 64 bytes at a time: a line starts after each LF and
// after each CR that no LF follows. A CR in the block's last byte starts a line at once; an LF first in
// the next block moves that start past itself, as take does. Stops before a block holding a NUL and
// before the last bytes that make no whole block, which the byte-wise loop takes.
const char* LineSplitter::takeBlocks(const char* begin, const char* end) {
  constexpr std::size_t kBlock = 64;
  const char* p = begin;
  for (; static_cast<std::size_t>(end - p) >= kBlock; p += kBlock) {
    const BreakMasks masks = breakMasks(p);
    if (masks.nul != 0) break;
    const std::size_t base = size_ + static_cast<std::size_t>(p - begin);
    const std::uint64_t crBefore = (masks.cr << 1) | (afterCr_ == base ? 1 : 0);
    const std::uint64_t lfAfterCr = masks.lf & crBefore;
    const std::uint64_t crAlone = masks.cr & ~(masks.lf >> 1);
    std::uint64_t lineStarts = (masks.lf & ~(lfAfterCr & 1)) | crAlone;
    if ((lfAfterCr & 1) != 0) {
      // Completes the CR that ended the bytes before.
      starts_.back() = static_cast<std::uint32_t>(base + 1);
      --lonelyBreaks_;
    }
    // In a file of CR LF breaks both are nearly always empty, and counting is left out.
    if (const std::uint64_t lfAlone = masks.lf & ~lfAfterCr) lonelyBreaks_ += bitCount(lfAlone);
    if (crAlone != 0) lonelyBreaks_ += bitCount(crAlone);
    if ((masks.cr >> 63) != 0) afterCr_ = base + kBlock;
    for (; lineStarts != 0; lineStarts &= lineStarts - 1) {
      starts_.push_back(static_cast<std::uint32_t>(base + static_cast<std::size_t>(__builtin_ctzll(lineStarts)) + 1));
    }
  }
  return p;
}

LineSplitter::Lines LineSplitter::finish() {
  Lines lines;
  lines.endsWithBreak = starts_.back() == size_;
  lines.crLfOnly = lonelyBreaks_ == 0;
  if (lines.endsWithBreak) starts_.pop_back();
  lines.starts = std::move(starts_);
  return lines;
}
