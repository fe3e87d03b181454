// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between decimal degrees, degrees/minutes/seconds and decimal minutes, in the 80-bit
// extended type, rounded to double exactly where the notation switch rounds.
#include "category/coordinate_texts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "category/number_text.h"
#include "controls/text_field.h"

namespace {

std::string wholeText(double whole) {
  // Only a pasted exponent can make minutes this large; they are written, not wrapped.
  if (std::fabs(whole) < 0x1p62) return writeWholeNumber(static_cast<std::int64_t>(whole));
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

// Minutes split into whole minutes and seconds with two decimals. The minutes arrive already rounded
// to double: taking the whole part of the extended value instead turns 13.7 into 41' 60.00".
DmsTexts minutesSeconds(double minutes) {
  const double whole = std::trunc(minutes);
  const double seconds = static_cast<double>((static_cast<long double>(minutes) - whole) * 60);
  return {{}, wholeText(whole), writeFixed(seconds, 2)};
}

struct DegreesMinutes {
  std::int32_t degrees;
  double minutes;
};

// Whole degrees from the text before the "." (all of it without one, 0 with nothing before it),
// read before the value, so that an invalid whole part is the failure reported.
DegreesMinutes splitDecimal(std::string_view text) {
  const std::size_t mark = text.find('.');
  const std::int32_t degrees = mark == 0 ? 0 : readWholeNumber(text.substr(0, mark));
  const long double value = readNumber(text);
  return {degrees, static_cast<double>((value - degrees) * 60)};
}

}  // namespace

std::string dmsDecimalText(std::string_view degrees, std::string_view minutes, std::string_view seconds) {
  if (seconds.empty()) return {};
  const long double g = readNumber(degrees);
  const long double s = readNumber(seconds);
  const long double m = readNumber(minutes);
  return DezimalgradText((s / 60 + m) / 60 + g);
}

std::string dmsDecimalText(const TextField& degrees, const TextField& minutes, const TextField& seconds) {
  return dmsDecimalText(degrees.text(), minutes.text(), seconds.text());
}

std::string dmDecimalText(std::string_view degrees, std::string_view minutes) {
  if (minutes.empty()) return {};
  const long double g = readNumber(degrees);
  const long double m = readNumber(minutes);
  return DezimalgradText(g + m / 60);
}

std::string dmDecimalText(const TextField& degrees, const TextField& minutes) {
  return dmDecimalText(degrees.text(), minutes.text());
}

DmsTexts dmsOfDecimal(std::string_view decimal) {
  const DegreesMinutes parts = splitDecimal(decimal);
  DmsTexts texts = minutesSeconds(parts.minutes);
  texts.degrees = writeWholeNumber(parts.degrees);
  return texts;
}

DmTexts dmOfDecimal(std::string_view decimal) {
  const DegreesMinutes parts = splitDecimal(decimal);
  return {writeWholeNumber(parts.degrees), writeFixed(parts.minutes, 4)};
}

std::string dmMinutesOf(std::string_view minutes, std::string_view seconds) {
  const long double m = readNumber(minutes);
  const long double s = readNumber(seconds);
  return writeFixed(static_cast<double>(m + s / 60), 4);
}

DmsTexts dmsMinutesOf(std::string_view decimalMinutes) {
  return minutesSeconds(static_cast<double>(readNumber(decimalMinutes)));
}
