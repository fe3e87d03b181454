// SPDX-License-Identifier: GPL-3.0-or-later
// The search for line breaks with the processor's vector instructions, and without them elsewhere.
#include "system/break_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whole blocks of sixteen bytes go through the vector loop; the plain loop takes the remaining
// bytes, fewer than sixteen, or the entire range without SSE2.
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
    // Bit i stands for byte i, so the lowest set bit is the earliest hit: hits at bytes 3 and 5
    // return p + 3.
    if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; p != end; ++p) {
    if (*p == '\r' || *p == '\n' || *p == '\0') return p;
  }
  return end;
}
