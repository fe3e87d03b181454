// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program on SIGTERM, SIGHUP or the desktop session's logout, with the journal kept.
#pragma once

#include <QSocketNotifier>
#include <memory>

#include "system/signal_pipe.h"

class TForm1;

// While it lives, SIGTERM and SIGHUP, and the session's request to save before logging out, end
// the event loop without the close query: no save dialog holds up a logout, and the unsaved work
// stays in the journal, offered back at the next start. The signal handler only writes a byte into
// a pipe; the rest runs in the event loop.
class ProgramEnd {
 public:
  explicit ProgramEnd(TForm1& form);
  ProgramEnd(const ProgramEnd&) = delete;
  ProgramEnd& operator=(const ProgramEnd&) = delete;

  // Whether the program is ending this way; the journal must then stay, however the window closes.
  bool requested() const { return requested_; }

 private:
  void end();

  TForm1& form_;
  QObject context_;  // ends the connections with this object
  SignalPipe signals_;
  std::unique_ptr<QSocketNotifier> notifier_;  // after the pipe it watches, so that it goes first
  bool requested_ = false;
};
