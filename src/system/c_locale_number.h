// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number with the "C" locale's decimal point, whatever locale the process runs in.
#pragma once

// strtold as in the "C" locale: the value of the number at the start of `text`, with `stop` set just
// after its last character.
long double readLongDoubleInCLocale(const char* text, char** stop);
