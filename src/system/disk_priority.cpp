// SPDX-License-Identifier: GPL-3.0-or-later
// The idle class of the system's disk scheduling, for the calling thread.
#include "system/disk_priority.h"

#include <linux/ioprio.h>
#include <sys/syscall.h>
#include <unistd.h>

void yieldDiskToOthers() {
  // Who 0 is the calling thread.
  (void)::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, 0, IOPRIO_PRIO_VALUE(IOPRIO_CLASS_IDLE, 0));
}
