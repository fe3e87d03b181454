// SPDX-License-Identifier: GPL-3.0-or-later
// The advice for large pages, on the 2 MiB pages inside a stretch of memory.
#include "system/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

void adviseLargePages(const void* data, std::size_t bytes) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
  if (first >= last) return;
  // Refused advice (no large pages on this system) leaves the memory as it was.
  (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
