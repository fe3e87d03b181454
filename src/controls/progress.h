// SPDX-License-Identifier: GPL-3.0-or-later
// Long work's side of its progress: telling how far it is, and learning that the user cancelled it.
#pragma once

#include <cstdint>

// Thrown by Progress::advance once the user has cancelled; the platform's runner catches it. It is no
// Failure: a cancel is what the user asked for, and nothing is reported.
struct WorkCancelled {};

class Progress {
 public:
  virtual ~Progress() = default;
  // Tells that `done` of `total` units are done. Throws WorkCancelled once the user has cancelled, so
  // that the work ends there; work that must not stop at some point simply does not call it there.
  // The work may run on a thread of its own: this is the only thing it may call of the platform.
  virtual void advance(std::uint64_t done, std::uint64_t total) = 0;
};
