// SPDX-License-Identifier: GPL-3.0-or-later
// How the calling thread's work stands beside other work on the same machine.
#pragma once

// The calling thread's disk work is done only where nobody else's waits, as far as the system's
// scheduling of the disk allows. Where it does not, nothing changes.
void yieldDiskToOthers();

// The calling thread gives way on the processors to threads of ordinary priority, the window's and the
// display server's among them, and takes what they leave. Where the system refuses, nothing changes.
void yieldProcessorsToOthers();
