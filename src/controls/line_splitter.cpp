// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a text into lines at CR LF, LF and CR.
#include "controls/line_splitter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

void LineSplitter::expect(std::size_t bytes) {
  // Object lines are rarely shorter than 32 bytes; room that stays unused is never touched and costs
  // no memory, while growing copies every start.
  starts_.reserve(std::min(bytes, kMaxSize) / 32 + 16);
}

std::size_t LineSplitter::take(std::string_view bytes) {
  if (ended_) return 0;
  const char* const begin = bytes.data();
  const char* end = begin + bytes.size();
  if (bytes.size() > kMaxSize - size_) {
    // Only what comes before a NUL belongs to the text.
    const void* nul = std::memchr(begin, '\0', bytes.size());
    if ((nul == nullptr ? end : static_cast<const char*>(nul)) - begin >
        static_cast<std::ptrdiff_t>(kMaxSize - size_)) {
      throw std::length_error("text too long for a line list");
    }
  }
  for (const char* p = begin; (p = findBreakOrNul(p, end)) != end; ++p) {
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

LineSplitter::Lines LineSplitter::finish() {
  Lines lines;
  lines.endsWithBreak = starts_.back() == size_;
  lines.crLfOnly = lonelyBreaks_ == 0;
  if (lines.endsWithBreak) starts_.pop_back();
  lines.starts = std::move(starts_);
  return lines;
}
