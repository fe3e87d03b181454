// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between the three notations, on the texts of the coordinate fields.
#pragma once

#include <string>
#include <string_view>

class TextField;

// DezimalgradText of G + (S / 60 + M) / 60 in extended precision, the fields read in the order
// degrees, seconds, minutes; the empty text when the seconds field is empty.
std::string dmsDecimalText(std::string_view degrees, std::string_view minutes, std::string_view seconds);
std::string dmsDecimalText(const TextField& degrees, const TextField& minutes, const TextField& seconds);

// DezimalgradText of G + M / 60 in extended precision; the empty text when the minutes field is empty.
std::string dmDecimalText(std::string_view degrees, std::string_view minutes);
std::string dmDecimalText(const TextField& degrees, const TextField& minutes);

struct DmsTexts {
  std::string degrees;
  std::string minutes;
  std::string seconds;
};

struct DmTexts {
  std::string degrees;
  std::string minutes;
};

// A non-empty decimal text in degrees, minutes and seconds: whole degrees from the text before the "."
// (read first), minutes (v - W) * 60 rounded to double, seconds with two decimals.
DmsTexts dmsOfDecimal(std::string_view decimal);
// The same in degrees and decimal minutes with four decimals.
DmTexts dmOfDecimal(std::string_view decimal);
// Decimal minutes with four decimals from minutes and seconds (read in this order): M + S / 60
// rounded to double.
std::string dmMinutesOf(std::string_view minutes, std::string_view seconds);
// Whole minutes and seconds with two decimals from decimal minutes rounded to double; only the
// minutes and seconds of the result are set.
DmsTexts dmsMinutesOf(std::string_view decimalMinutes);
