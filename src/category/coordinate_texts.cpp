// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between decimal degrees, degrees/minutes/seconds and decimal minutes, in the 80-bit
// extended type, rounded to double exactly where the notation switch rounds.
#include "category/coordinate_texts.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "category/number_text.h"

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
CoordinateTexts minutesSeconds(double minutes) {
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

std::string dmDecimalText(std::string_view degrees, std::string_view minutes) {
  if (minutes.empty()) return {};
  const long double g = readNumber(degrees);
  const long double m = readNumber(minutes);
  return DezimalgradText(g + m / 60);
}

CoordinateTexts dmsOfDecimal(std::string_view decimal) {
  const DegreesMinutes parts = splitDecimal(decimal);
  CoordinateTexts texts = minutesSeconds(parts.minutes);
  texts.degrees = writeWholeNumber(parts.degrees);
  return texts;
}

CoordinateTexts dmOfDecimal(std::string_view decimal) {
  const DegreesMinutes parts = splitDecimal(decimal);
  return {writeWholeNumber(parts.degrees), writeFixed(parts.minutes, 4), {}};
}

namespace {

std::string decimalOfDecimal(const CoordinateTexts& texts) { return texts.degrees; }
std::optional<CoordinateTexts> decimalTexts(std::string_view decimal) {
  return CoordinateTexts{std::string(decimal), {}, {}};
}

std::string decimalOfDms(const CoordinateTexts& texts) {
  return dmsDecimalText(texts.degrees, texts.minutes, texts.seconds);
}
std::optional<CoordinateTexts> dmsTexts(std::string_view decimal) {
  if (decimal.empty()) return std::nullopt;
  return dmsOfDecimal(decimal);
}

std::string decimalOfDm(const CoordinateTexts& texts) { return dmDecimalText(texts.degrees, texts.minutes); }
std::optional<CoordinateTexts> dmTexts(std::string_view decimal) {
  if (decimal.empty()) return std::nullopt;
  return dmOfDecimal(decimal);
}

// Decimal minutes with four decimals from minutes and seconds (read in this order): M + S / 60
// rounded to double; only when there are seconds.
std::optional<CoordinateTexts> dmOfDms(const CoordinateTexts& texts) {
  if (texts.seconds.empty()) return std::nullopt;
  const long double m = readNumber(texts.minutes);
  const long double s = readNumber(texts.seconds);
  return CoordinateTexts{texts.degrees, writeFixed(static_cast<double>(m + s / 60), 4), {}};
}

// Whole minutes and seconds with two decimals from decimal minutes rounded to double; only when there
// are decimal minutes.
std::optional<CoordinateTexts> dmsOfDm(const CoordinateTexts& texts) {
  if (texts.minutes.empty()) return std::nullopt;
  CoordinateTexts converted = minutesSeconds(static_cast<double>(readNumber(texts.minutes)));
  converted.degrees = texts.degrees;
  return converted;
}

constexpr std::array kPairConversions{
    PairConversion{Notation::DegreesMinutesSeconds, Notation::DegreesMinutes, dmOfDms},
    PairConversion{Notation::DegreesMinutes, Notation::DegreesMinutesSeconds, dmsOfDm},
};

}  // namespace

const NotationConversions kDecimalConversions{decimalOfDecimal, decimalTexts};
const NotationConversions kDmsConversions{decimalOfDms, dmsTexts};
const NotationConversions kDmConversions{decimalOfDm, dmTexts};

const PairConversion* pairConversion(Notation from, Notation to) {
  for (const PairConversion& pair : kPairConversions) {
    if (pair.from == from && pair.to == to) return &pair;
  }
  return nullptr;
}
