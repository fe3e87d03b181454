// SPDX-License-Identifier: GPL-3.0-or-later
// One thread for the program's life that closes the files handed to it through a pipe.
#include "system/background_close.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "system/plain_thread.h"

namespace {

class Closer {
 public:
  Closer() {
    if (::pipe2(pipe_, O_CLOEXEC) != 0) return;
    try {
      thread_ = std::make_unique<PlainThread>(&Closer::run, this);
    } catch (const std::system_error&) {
      ::close(pipe_[0]);
      ::close(pipe_[1]);
      pipe_[1] = -1;
    }
  }
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  // The end of the pipe ends the thread once it has closed what was handed to it.
  ~Closer() {
    if (pipe_[1] < 0) return;
    ::close(pipe_[1]);
    thread_.reset();
    ::close(pipe_[0]);
  }

  void close(int fd) {
    if (pipe_[1] >= 0) {
      for (;;) {
        if (::write(pipe_[1], &fd, sizeof fd) == static_cast<ssize_t>(sizeof fd)) return;
        if (errno != EINTR) break;
      }
    }
    ::close(fd);
  }

 private:
  static void run(void* self) {
    const int from = static_cast<Closer*>(self)->pipe_[0];
    for (int fd = -1;;) {
      const ssize_t got = ::read(from, &fd, sizeof fd);
      if (got < 0 && errno == EINTR) continue;
      if (got != static_cast<ssize_t>(sizeof fd)) return;
      ::close(fd);
    }
  }

  int pipe_[2] = {-1, -1};
  std::unique_ptr<PlainThread> thread_;
};

}  // namespace

void closeInBackground(int fd) {
  static Closer closer;
  closer.close(fd);
}
