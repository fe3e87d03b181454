// Splitting a text into lines at CR LF, LF and CR, sixteen bytes at a time where the processor allows.
#include "controls/line_splitter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const char* findBreakOrNul(const char* from, const char* end) {
  const char* p = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i nul = _mm_setzero_si128();
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)), _mm_cmpeq_epi8(bytes, nul));
    if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; p != end; ++p) {
    if (*p == '\r' || *p == '\n' || *p == '\0') return p;
  }
  return end;
}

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
