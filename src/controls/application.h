// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its title, the platform's services and the dispatch of window events.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class PlatformServices;

class Application {
 public:
  Application(std::string title, PlatformServices& platform) : title_(std::move(title)), platform_(platform) {}

  const std::string& title() const { return title_; }
  PlatformServices& platform() { return platform_; }

  // Runs the handlers of one window event. A Failure ends them at the failing step and is shown by
  // the failure report; what they changed before stays. Events raised by the handlers themselves
  // (program assignments) run inside the same dispatch, so a failure there ends the outer handler too.
  void dispatch(const std::function<void()>& event);

  void reportFailure(const std::string& message);

  // Runs at the end of every window event's handlers, before a failure is shown: what they changed
  // is whole by then.
  std::function<void()> OnEventEnd;

 private:
  std::string title_;
  PlatformServices& platform_;
  int depth_ = 0;
};

// The title from the program file's name: after the last path separator ("/", and also the backslash on Windows),
// before the first ".", every character after the first in lower case ("/opt/ABCTOOL.EXE" gives "Abctool").
std::string applicationTitle(std::string_view programPath);

// The text the failure report shows: a "." is added when the message ends in a character above ".".
std::string failureReportText(const std::string& message);
