// SPDX-License-Identifier: GPL-3.0-or-later
// Closing a file without waiting for it.
#pragma once

// Closes `fd` on a thread that lives as long as the program, started with the first file: closing the
// last name of a large file frees its blocks, a quarter of a second for a gigabyte. The thread neither
// starts nor ends nor allocates for each file, so nothing of it is caught half-way when the program
// starts another (a child made by fork gets the allocator's locks as they stand). Where no thread can
// be started, the file is closed here.
void closeInBackground(int fd);
