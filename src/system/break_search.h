// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the next line break in a text, sixteen bytes at a time where the processor allows.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first CR, LF or NUL in [from, end), or end.
const char* findBreakOrNul(const char* from, const char* end);

// Where the CRs, LFs and NULs stand among the 64 bytes from `block` on: bit i for byte i. Splitting a
// long text by these masks costs a few instructions a break instead of a search from each one.
struct BreakMasks {
  std::uint64_t cr;
  std::uint64_t lf;
  std::uint64_t nul;
};
// Inline: called once every 64 bytes of a text, a call would cost as much as the search.
inline BreakMasks breakMasks(const char* block) {
#if defined(__SSE2__)
  const auto* at = reinterpret_cast<const __m128i*>(block);
  const __m128i parts[4] = {_mm_loadu_si128(at), _mm_loadu_si128(at + 1), _mm_loadu_si128(at + 2),
                            _mm_loadu_si128(at + 3)};
  const auto maskOf = [&](__m128i byte) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
      const auto part = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(parts[i], byte)));
      mask |= static_cast<std::uint64_t>(part) << (16 * i);
    }
    return mask;
  };
  return {maskOf(_mm_set1_epi8('\r')), maskOf(_mm_set1_epi8('\n')), maskOf(_mm_setzero_si128())};
#else
  BreakMasks masks{0, 0, 0};
  for (int i = 0; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (block[i] == '\r') masks.cr |= bit;
    if (block[i] == '\n') masks.lf |= bit;
    if (block[i] == '\0') masks.nul |= bit;
  }
  return masks;
#endif
}
