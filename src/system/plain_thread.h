// SPDX-License-Identifier: GPL-3.0-or-later
// A thread started without anything on the heap, with a small stack.
#pragma once

#include <cstddef>

// A thread that allocates or frees memory gets an arena of the allocator's own, 64 MiB of address
// space the program keeps to its end, and a thread's stack is kept for the next thread. A plain thread
// allocates nothing itself, neither here nor on the new thread, so work that allocates nothing either
// (its room made before it starts) leaves the program as it was, and its stack is small.
class PlainThread {
 public:
  // Runs run(argument) on a new thread. Throws std::system_error when no thread can be started.
  PlainThread(void (*run)(void*), void* argument);
  PlainThread(const PlainThread&) = delete;
  PlainThread& operator=(const PlainThread&) = delete;
  // Waits for the thread to end.
  ~PlainThread();

 private:
  static void* start(void* self);

  void (*const run_)(void*);
  void* const argument_;
  unsigned long thread_ = 0;
};
