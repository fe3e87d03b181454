// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a thread with the system's own call.
#include "system/plain_thread.h"

#include <pthread.h>

#include <system_error>

namespace {

// Ample for work that keeps its buffers on the heap, also under the address sanitizer.
constexpr std::size_t kStack = std::size_t{1} << 20;

}  // namespace

void* PlainThread::start(void* self) {
  const auto* thread = static_cast<const PlainThread*>(self);
  thread->run_(thread->argument_);
  return nullptr;
}

PlainThread::PlainThread(void (*run)(void*), void* argument) : run_(run), argument_(argument) {
  static_assert(sizeof(pthread_t) <= sizeof thread_, "a thread's handle fits");
  pthread_attr_t attributes;
  int error = ::pthread_attr_init(&attributes);
  if (error == 0) error = ::pthread_attr_setstacksize(&attributes, kStack);
  pthread_t thread{};
  if (error == 0) error = ::pthread_create(&thread, &attributes, &PlainThread::start, this);
  ::pthread_attr_destroy(&attributes);
  if (error != 0) throw std::system_error(error, std::generic_category(), "pthread_create");
  thread_ = thread;
}

PlainThread::~PlainThread() { ::pthread_join(static_cast<pthread_t>(thread_), nullptr); }
