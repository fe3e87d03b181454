// SPDX-License-Identifier: GPL-3.0-or-later
// Running part of a test in a child process: for limits, identities, filters and kills that must not reach the test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// Runs `work` in a child process and gives back what it reported; a child that did not end normally
// says so in the report.
std::string inChildProcess(const std::function<std::string()>& work);

// Runs `work` in a child process that then kills itself with SIGKILL, as a crash would end the
// program: true when `work` ran to its end and the child died by that signal.
bool killedAfterInChildProcess(const std::function<void()>& work);

// A child process that runs `work` once the parent calls go(), for starting several at one moment.
class WaitingChild {
 public:
  explicit WaitingChild(const std::function<void()>& work);
  ~WaitingChild();
  WaitingChild(const WaitingChild&) = delete;
  WaitingChild& operator=(const WaitingChild&) = delete;

  pid_t pid() const { return pid_; }
  void go();
  // True while the child has not ended.
  bool running() const;
  // Waits for the child: true when it ran to its end without a signal.
  bool finish();

 private:
  pid_t pid_ = -1;
  int start_ = -1;
};
