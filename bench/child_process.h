// SPDX-License-Identifier: GPL-3.0-or-later
// Programs started by a benchmark: in a folder of its choice, with extra environment and their output
// dropped (the benchmark judges them by their windows and exit status), ended on request.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using Environment = std::vector<std::pair<std::string, std::string>>;

inline pid_t startProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder = {},
                          const Environment& environment = {}) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    const int nothing = ::open("/dev/null", O_WRONLY);
    if (nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 || ::dup2(nothing, STDERR_FILENO) < 0) ::_exit(127);
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// The program's exit status, or -1 when a signal ended it.
inline int waitForProgram(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks the program to end, and ends it after two seconds if it has not.
inline void endProgram(pid_t pid) {
  ::kill(pid, SIGTERM);
  for (int waited = 0; waited < 200; ++waited) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  waitForProgram(pid);
}

// Seconds from the start to the end of a program that must succeed.
inline double timedRun(const std::vector<std::string>& arguments) {
  const auto start = std::chrono::steady_clock::now();
  if (waitForProgram(startProgram(arguments)) != 0) throw std::runtime_error(arguments.front() + " failed");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
