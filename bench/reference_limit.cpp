// SPDX-License-Identifier: GPL-3.0-or-later
// reference_limit <file>: the limit for opening a category, one pass over its bytes: 128 KiB read()
// chunks whose line breaks are counted with memchr, nothing kept.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
char chunk[128 * 1024];
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reference_limit <file>\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::size_t breaks = 0;
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      std::perror(argv[1]);
      return 1;
    }
    if (got == 0) break;
    const char* at = chunk;
    const char* const end = chunk + got;
    while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
      ++breaks;
      at = static_cast<const char*>(found) + 1;
    }
  }
  std::fprintf(stderr, "%zu line breaks\n", breaks);
  return 0;
}
