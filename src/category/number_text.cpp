// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing number texts: our own grammar, exact rounding, no locale anywhere.
#include "category/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "system/c_locale_number.h"
#include "text/failure.h"
#include "text/messages.h"

namespace {

constexpr int kSignificandBits = 64;  // the 80-bit extended type keeps 64 bits, the leading one included
constexpr int kDegreeDigits = 15;
constexpr std::size_t kDegreeDecimals = 5;
// Longer texts are no coordinate; the limit also keeps the conversion far from overflowing.
constexpr std::size_t kMaxPlainNumberLength = 64;

[[noreturn]] void failNumber(std::string_view text) {
  throw Failure(fillMessage(messages::kNotANumber, std::string(text)));
}

[[noreturn]] void failWholeNumber(std::string_view text) {
  throw Failure(fillMessage(messages::kNotAWholeNumber, std::string(text)));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one unit in the last place of a string of decimal digits; true when the carry ran out of
// digits (all were 9 and are now 0), so the caller must put a "1" in front.
bool incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// Writes a finite, non-negative value with `precision` digits after the mark, which must be enough
// to hold its exact decimal expansion: the digits are then the value itself, not a rounding of it,
// so that "at, below or above one half" can be read off them.
std::string exactDigits(long double magnitude, std::chars_format format, long long precision,
                        long long integerDigitsBound) {
  std::string text(static_cast<std::size_t>(integerDigitsBound + precision + 16), '\0');
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), magnitude, format, static_cast<int>(precision));
  // The buffer is sized from the value's binary exponent, so it cannot be too small.
  text.resize(result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
  return text;
}

// Upper bound of the count of decimal digits before the mark of a value below 2^binaryExponent.
long long integerDigitsBound(int binaryExponent) {
  return binaryExponent > 0 ? static_cast<long long>(binaryExponent) * 30103 / 100000 + 2 : 1;
}

// The lowest bit of a value with frexp exponent k has the weight 2^(k - 64); its exact decimal
// expansion therefore ends within 64 - k digits after the mark.
long long exactFractionDigits(int binaryExponent) {
  return std::max(0LL, static_cast<long long>(kSignificandBits) - binaryExponent);
}

std::string nonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::optional<long double> numberValue(std::string_view text) {
  std::size_t at = 0;
  std::size_t end = text.size();
  while (at < end && text[at] == ' ') ++at;
  while (end > at && text[end - 1] == ' ') --end;

  // The validated parts are copied into a text the converter reads without any guessing of its own:
  // no hexadecimal, no "inf"/"nan", and a digit before every mark (a lone "." is 0).
  std::string normal;
  normal.reserve(end - at + 2);
  if (at < end && (text[at] == '+' || text[at] == '-')) normal += text[at++];

  bool digitSeen = false;
  bool markSeen = false;
  normal += '0';
  for (; at < end; ++at) {
    const char c = text[at];
    if (isDigit(c)) {
      digitSeen = true;
      normal += c;
    } else if (c == '.' && !markSeen) {
      markSeen = true;
      normal += '.';
    } else {
      break;
    }
  }
  if (!digitSeen && !markSeen) return std::nullopt;

  if (at < end && (text[at] == 'E' || text[at] == 'e')) {
    normal += 'e';
    ++at;
    if (at < end && (text[at] == '+' || text[at] == '-')) normal += text[at++];
    const std::size_t exponentStart = at;
    while (at < end && isDigit(text[at])) normal += text[at++];
    if (at == exponentStart) return std::nullopt;
  }
  if (at != end) return std::nullopt;

  char* stop = nullptr;
  const long double value = readLongDoubleInCLocale(normal.c_str(), &stop);
  // Underflow gives the nearest value (zero or subnormal) and stands; overflow has no nearest value.
  if (stop != normal.c_str() + normal.size() || std::isinf(value)) return std::nullopt;
  return value;
}

long double readNumber(std::string_view text) {
  const auto value = numberValue(text);
  if (!value) failNumber(text);
  return *value;
}

std::optional<long double> readPlainDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.size() > kMaxPlainNumberLength) return std::nullopt;
  std::size_t at = text.front() == '-' || text.front() == '+' ? 1 : 0;
  bool digit = false;
  bool mark = false;
  for (; at < text.size(); ++at) {
    if (isDigit(text[at])) {
      digit = true;
    } else if (text[at] == '.' && !mark) {
      mark = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return readNumber(text);
}

std::int32_t readWholeNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size()) failWholeNumber(text);

  // Kept in 64 bits and stopped just past the 32-bit range, so any count of digits is safe.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    if (!isDigit(text[at])) failWholeNumber(text);
    magnitude = std::min(magnitude * 10 + (text[at] - '0'), kLimit + 1);
  }
  if (magnitude > (negative ? kLimit : kLimit - 1)) failWholeNumber(text);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string writeWholeNumber(std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

std::string writeFixed(long double value, int decimals) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  const long long places = std::max(decimals, 0);
  const long double magnitude = std::fabs(value);

  std::string digits;  // the digits of the rounded magnitude, without the mark
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  // Below 16^-(places + 1) the first digit after the kept ones is still 0, so the result is 0; the
  // shortcut spares printing thousands of digits of a subnormal.
  if (magnitude == 0 || exponent <= -4 * (places + 1)) {
    digits.assign(static_cast<std::size_t>(places + 1), '0');
  } else {
    const std::string text =
        exactDigits(magnitude, std::chars_format::fixed, std::max(places + 1, exactFractionDigits(exponent)),
                    integerDigitsBound(exponent));
    const std::size_t mark = text.find('.');
    digits = text.substr(0, mark) + text.substr(mark + 1, static_cast<std::size_t>(places));
    // With the exact expansion in hand, the rest is at least one half exactly when its first digit
    // is 5 or more; ties go away from zero.
    if (text[mark + 1 + static_cast<std::size_t>(places)] >= '5' && incrementDigits(digits)) {
      digits.insert(digits.begin(), '1');
    }
  }

  std::string result;
  // A value that rounds to nothing but zeros is written without a sign.
  if (std::signbit(value) && digits.find_first_not_of('0') != std::string::npos) result += '-';
  const std::size_t wholeCount = digits.size() - static_cast<std::size_t>(places);
  result.append(digits, 0, wholeCount);
  if (places > 0) {
    result += '.';
    result.append(digits, wholeCount, std::string::npos);
  }
  return result;
}

std::string DezimalgradText(long double degrees) {
  if (!std::isfinite(degrees)) return nonFiniteText(degrees);
  if (degrees < 0) return std::string("-").append(DezimalgradText(-degrees));
  if (degrees == 0) return "0";

  int exponent = 0;
  std::frexp(degrees, &exponent);
  // Enough places in scientific notation for the exact expansion: its significant digits run from
  // the first digit before the mark to the last bit's last digit after it.
  const long long integerDigits = integerDigitsBound(exponent);
  const long long precision = std::max<long long>(kDegreeDigits, integerDigits + 1 + exactFractionDigits(exponent));
  const std::string text = exactDigits(degrees, std::chars_format::scientific, precision, integerDigits);

  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1).append(text, 2, kDegreeDigits - 1);
  int decimalExponent = 0;  // the power of ten of the first digit
  const char* exponentText = text.data() + e + 1;
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, text.data() + text.size(), decimalExponent);
  if (text[2 + kDegreeDigits - 1] >= '5' && incrementDigits(digits)) {
    digits = std::string("1").append(digits, 0, kDegreeDigits - 1);
    ++decimalExponent;
  }

  std::string whole;
  std::string fraction;
  if (decimalExponent >= 0) {
    const auto wholeCount = static_cast<std::size_t>(decimalExponent) + 1;
    if (wholeCount >= digits.size()) {
      whole = digits + std::string(wholeCount - digits.size(), '0');
    } else {
      whole = digits.substr(0, wholeCount);
      fraction = digits.substr(wholeCount);
    }
  } else {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-decimalExponent - 1), '0') + digits;
  }
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (fraction.empty()) return whole;
  // Cut, not rounded: the text shows at most five decimals of the already rounded value.
  return whole + "." + fraction.substr(0, kDegreeDecimals);
}
