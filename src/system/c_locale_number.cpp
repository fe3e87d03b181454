// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion through strtold_l and a "C" locale object of the program's own.
#include "system/c_locale_number.h"

#include <locale.h>
#include <stdlib.h>

namespace {

// The conversion itself must not see the user's decimal mark, so it gets a "C" locale of its own
// instead of the process locale.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

long double readLongDoubleInCLocale(const char* text, char** stop) { return strtold_l(text, stop, cLocale()); }
