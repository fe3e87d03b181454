// SPDX-License-Identifier: GPL-3.0-or-later
// How the calling thread's reading and writing stands beside other work on the same disk.
#pragma once

// The calling thread's disk work is done only where nobody else's waits, as far as the system's
// scheduling of the disk allows. Where it does not, nothing changes.
void yieldDiskToOthers();
