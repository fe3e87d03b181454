// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP turned into bytes on a pipe, for an event loop to watch.
#pragma once

// While it lives, the two signals each write one byte into the pipe and do nothing else; afterwards
// they end the program again as they do by default. Only one may live at a time.
class SignalPipe {
 public:
  // Not valid() when the system gives no pipe; the signals then keep their default.
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  bool valid() const { return ends_[0] >= 0; }
  // The end to watch for reading.
  int readEnd() const { return ends_[0]; }
  // Reads what the signals wrote, so that the watch does not wake again for it.
  void drain() const;

 private:
  int ends_[2] = {-1, -1};
};
