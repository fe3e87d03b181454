// SPDX-License-Identifier: GPL-3.0-or-later
// The self-pipe for SIGTERM and SIGHUP through sigaction and pipe2.
#include "system/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t signalPipe = -1;

void onSignal(int number) {
  // Only what is safe in a signal handler: one write, errno left as it was.
  const int savedErrno = errno;
  const char byte = static_cast<char>(number);
  (void)!::write(signalPipe, &byte, 1);
  errno = savedErrno;
}

void setHandler(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

SignalPipe::SignalPipe() {
  if (::pipe2(ends_, O_CLOEXEC | O_NONBLOCK) != 0) {
    ends_[0] = ends_[1] = -1;
    return;
  }
  signalPipe = ends_[1];
  setHandler(SIGTERM, onSignal);
  setHandler(SIGHUP, onSignal);
}

SignalPipe::~SignalPipe() {
  if (!valid()) return;
  setHandler(SIGTERM, SIG_DFL);
  setHandler(SIGHUP, SIG_DFL);
  signalPipe = -1;
  ::close(ends_[0]);
  ::close(ends_[1]);
}

void SignalPipe::drain() const {
  char bytes[16];
  while (::read(ends_[0], bytes, sizeof bytes) > 0) {
  }
}
