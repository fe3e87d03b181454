// SPDX-License-Identifier: GPL-3.0-or-later
// reference_limit <file> [parts]: the limit for opening a category, one pass over its bytes: 128 KiB
// chunks whose line breaks are counted with memchr, nothing kept. With `parts`, the file is read in that
// many stretches side by side, one thread each, as Pinwerk reads a long file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kChunk = 128 * 1024;

// The breaks in bytes `from` to `to`, or -1 when reading fails.
long long breaksIn(int fd, off_t from, off_t to) {
  std::vector<char> chunk(kChunk);
  long long breaks = 0;
  for (off_t at = from; at < to;) {
    const ssize_t got = ::pread(fd, chunk.data(), static_cast<std::size_t>(std::min<off_t>(kChunk, to - at)), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    const char* found = chunk.data();
    const char* const end = chunk.data() + got;
    while ((found = static_cast<const char*>(std::memchr(found, '\n', static_cast<std::size_t>(end - found))))) {
      ++breaks;
      ++found;
    }
    at += got;
  }
  return breaks;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: reference_limit <file> [parts]\n");
    return 2;
  }
  const int parts = argc == 3 ? std::atoi(argv[2]) : 1;
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (parts < 1 || fd < 0 || ::fstat(fd, &status) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const off_t length = (status.st_size + parts - 1) / parts;
  std::vector<long long> breaks(static_cast<std::size_t>(parts));
  std::vector<std::thread> threads;
  for (int k = 1; k < parts; ++k) {
    threads.emplace_back(
        [&, k] { breaks[k] = breaksIn(fd, k * length, std::min<off_t>(status.st_size, (k + 1) * length)); });
  }
  breaks[0] = breaksIn(fd, 0, std::min<off_t>(status.st_size, length));
  for (std::thread& thread : threads) thread.join();
  long long total = 0;
  for (const long long found : breaks) {
    if (found < 0) {
      std::perror(argv[1]);
      return 1;
    }
    total += found;
  }
  std::fprintf(stderr, "%lld line breaks\n", total);
  return 0;
}
