// SPDX-License-Identifier: GPL-3.0-or-later
// reference_floor <file>: the floor for opening a category, the simplest program doing the same work:
// the file mapped with its pages read in, split with memchr into 4-byte offsets of its lines.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reference_floor <file>\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  // An empty file is this program's own start-up, which the benchmark subtracts.
  if (size == 0) return 0;
  void* const mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (mapped == MAP_FAILED) {
    std::perror(argv[1]);
    return 1;
  }
  const char* const text = static_cast<const char*>(mapped);

  // An object line has eight fields, so seven commas and its break: none is shorter than 9 bytes. The
  // reserved room is only touched as it is filled.
  std::vector<std::uint32_t> starts;
  starts.reserve(size / 9 + 1);
  // Filled at 2 MiB a fault, as the program's own line index is: the floor pays no fault it avoids.
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto room = reinterpret_cast<std::uintptr_t>(starts.data());
  const std::uintptr_t first = (room + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (room + starts.capacity() * sizeof(std::uint32_t)) & ~(kLargePage - 1);
  if (first < last) (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  std::size_t start = 0;
  while (start < size) {
    starts.push_back(static_cast<std::uint32_t>(start));
    const void* const end = std::memchr(text + start, '\n', size - start);
    if (end == nullptr) break;
    start = static_cast<std::size_t>(static_cast<const char*>(end) - text) + 1;
  }
  std::fprintf(stderr, "%zu lines\n", starts.size());
  return 0;
}
