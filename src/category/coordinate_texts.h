// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between the notations, on the texts of the coordinate fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "category/notation.h"

// One coordinate as the fields of a notation hold it, unsigned; the parts the notation lacks stay empty.
struct CoordinateTexts {
  std::string degrees;
  std::string minutes;
  std::string seconds;
};

// DezimalgradText of G + (S / 60 + M) / 60 in extended precision, the fields read in the order
// degrees, seconds, minutes; the empty text when the seconds field is empty.
std::string dmsDecimalText(std::string_view degrees, std::string_view minutes, std::string_view seconds);

// DezimalgradText of G + M / 60 in extended precision; the empty text when the minutes field is empty.
std::string dmDecimalText(std::string_view degrees, std::string_view minutes);

// A non-empty decimal text in degrees, minutes and seconds: whole degrees from the text before the "."
// (read first), minutes (v - W) * 60 rounded to double, seconds with two decimals.
CoordinateTexts dmsOfDecimal(std::string_view decimal);
// The same in degrees and decimal minutes with four decimals.
CoordinateTexts dmOfDecimal(std::string_view decimal);

// A notation's way to and from the decimal-degree text of one coordinate.
struct NotationConversions {
  // The unsigned decimal-degree text, as composing a line writes it; fails on a text that is no number.
  std::string (*toDecimal)(const CoordinateTexts& texts);
  // The texts for a decimal-degree text; nothing where the fields keep what they hold.
  std::optional<CoordinateTexts> (*fromDecimal)(std::string_view decimal);
};

// The decimal texts pass as they stand, the empty one included.
extern const NotationConversions kDecimalConversions;
// Without seconds the decimal text is empty; an empty decimal text leaves the fields as they are.
extern const NotationConversions kDmsConversions;
// Without minutes the decimal text is empty; an empty decimal text leaves the fields as they are.
extern const NotationConversions kDmConversions;

// A direct step between two notations, with a rounding of its own that the way through decimal degrees
// would not give.
struct PairConversion {
  Notation from;
  Notation to;
  // The degrees pass unchanged and are not read; nothing where the target's other fields keep their texts.
  std::optional<CoordinateTexts> (*convert)(const CoordinateTexts& texts);
};

// The direct step from one notation to another; null where the way leads through decimal degrees.
const PairConversion* pairConversion(Notation from, Notation to);
