// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the next line break in a text, sixteen bytes at a time where the processor allows.
#pragma once

// The first CR, LF or NUL in [from, end), or end.
const char* findBreakOrNul(const char* from, const char* end);
