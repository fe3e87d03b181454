// Decimal degrees from the fields of the degrees/minutes/seconds and degrees/decimal-minutes panels.
#pragma once

#include <string>

class TextField;

// DezimalgradText of G + (S / 60 + M) / 60 in extended precision, the fields read in the order
// degrees, seconds, minutes; the empty text when the seconds field is empty.
std::string dmsDecimalText(const TextField& degrees, const TextField& minutes, const TextField& seconds);

// DezimalgradText of G + M / 60 in extended precision; the empty text when the minutes field is empty.
std::string dmDecimalText(const TextField& degrees, const TextField& minutes);
