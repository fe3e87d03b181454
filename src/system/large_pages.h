// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the system to back a large stretch of fresh memory with large pages.
#pragma once

#include <cstddef>

// Advice only: the whole 2 MiB pages inside [data, data + bytes) are backed by large pages where the
// system allows it. Memory filled once from front to back (a line index of millions of lines) then
// costs one page fault per 2 MiB instead of one per 4 KiB, and on a virtual machine a fault on fresh
// memory can cost more than filling the page.
void adviseLargePages(const void* data, std::size_t bytes);
