// SPDX-License-Identifier: GPL-3.0-or-later
// Child processes for tests, with a pipe back for their report or a pipe in for their start.
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// Forks so that what the work does to its process happens in a copy, and learns the outcome from a
// pipe, an exit status or a signal. The two functions reap their child before returning.
// WaitingChild forks in its constructor, holds the child at a read until go() sends a byte, and
// reaps it in finish() or else the destructor.
std::string inChildProcess(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    try {
      report = work();
    } catch (...) {
      report = "the child threw";
    }
    for (std::size_t sent = 0; sent < report.size();) {
      const ssize_t n = ::write(channel[1], report.data() + sent, report.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[4096];
  // Reading comes before waitpid, since a child whose report overfills the pipe stays in write
  // until someone reads. End of file needs the parent's own write end closed first.
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " [child ended abnormally]";
  return report;
}

bool killedAfterInChildProcess(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      work();
      ::kill(::getpid(), SIGKILL);
    } catch (...) {
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

WaitingChild::WaitingChild(const std::function<void()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(channel[1]);
    char go = 0;
    // End of file instead of the byte yields 0: the work is skipped and finish() returns false.
    const bool started = ::read(channel[0], &go, 1) == 1;
    if (started) work();
    ::_exit(started ? 0 : 1);
  }
  ::close(channel[0]);
  start_ = channel[1];
}

// A child never finished is not waited for: it may never have been told to start.
WaitingChild::~WaitingChild() {
  if (start_ >= 0) ::close(start_);
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void WaitingChild::go() {
  const char go = 1;
  (void)::write(start_, &go, 1);
}

bool WaitingChild::running() const {
  siginfo_t info{};
  // WNOWAIT leaves an ended child for finish() to reap; si_pid stays 0 while it still runs.
  return pid_ > 0 && ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

bool WaitingChild::finish() {
  int status = 0;
  if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return false;
  // Keeps the destructor from killing a reaped pid, which the system may have reused.
  pid_ = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
