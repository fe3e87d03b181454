// SPDX-License-Identifier: GPL-3.0-or-later
// The idle class of the system's disk scheduling and a lower processor priority, for the calling thread.
#include "system/thread_priority.h"

#include <linux/ioprio.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void yieldDiskToOthers() {
  // Who 0 is the calling thread.
  (void)::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, 0, IOPRIO_PRIO_VALUE(IOPRIO_CLASS_IDLE, 0));
}

void yieldProcessorsToOthers() {
  // On Linux a thread's own id sets the priority of that thread alone. A tenth of the weight of an
  // ordinary thread where they compete for a processor.
  constexpr int kNice = 10;
  (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNice);
}
