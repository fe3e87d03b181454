// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the number texts. Reading gives a value or its own failure naming the text; what is
// written from a value reads back as a number near it.
#include <cmath>
#include <string>

#include "category/number_text.h"
#include "fuzz/fuzz_check.h"
#include "support/german_text.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace {

bool isWritten(long double value, const std::string& text, long double tolerance) {
  try {
    return std::fabs(readNumber(text) - value) <= tolerance;
  } catch (const Failure&) {
    return false;
  }
}

void checkWholeNumber(std::string_view text) {
  std::int32_t value = 0;
  try {
    value = readWholeNumber(text);
  } catch (const Failure& failure) {
    require(failure.message() == fillMessage(de("'%s' ist kein gültiger Integerwert"), std::string(text)),
            "a refused whole number names the text");
    return;
  }
  require(readWholeNumber(writeWholeNumber(value)) == value, "a whole number reads back from its text");
  require(readNumber(text) == value, "a whole number reads as the same number");
}

void checkNumber(std::string_view text) {
  long double value = 0;
  try {
    value = readNumber(text);
  } catch (const Failure& failure) {
    require(failure.message() == fillMessage(de("'%s' ist kein gültiger Gleitkommawert"), std::string(text)),
            "a refused number names the text");
    return;
  }
  require(std::isfinite(value), "a number read is finite");
  // Half a unit of the last place written, and what reading the decimal text back may round off.
  const long double slack = std::fabs(value) * 1e-18L;
  for (const int decimals : {2, 4}) {
    const std::string fixed = writeFixed(value, decimals);
    require(isWritten(value, fixed, 0.5L * std::pow(10.0L, -decimals) + slack), "a fixed text is near its value");
    require(fixed[0] != '-' || fixed.find_first_not_of("-0.") != std::string::npos, "no minus before a zero");
  }
  const std::string degrees = DezimalgradText(value);
  require(degrees.find_first_of("eE") == std::string::npos, "a degree text has no exponent");
  const std::size_t mark = degrees.find('.');
  // Trailing zeros go before the cut, so a cut may end in zeros again ("1.100001" gives "1.10000").
  require(mark == std::string::npos || degrees.size() - mark - 1 <= 5, "a degree text has at most five decimals");
  require(isWritten(value, degrees, 1e-5L + std::fabs(value) * 1e-14L), "a degree text is near its value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = bytesOf(data, size);
  checkWholeNumber(text);
  checkNumber(text);
  return 0;
}
