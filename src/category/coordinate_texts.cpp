// Decimal degrees from degrees, minutes and seconds, computed in the 80-bit extended type.
#include "category/coordinate_texts.h"

#include "category/number_text.h"
#include "controls/text_field.h"

std::string dmsDecimalText(const TextField& degrees, const TextField& minutes, const TextField& seconds) {
  if (seconds.text().empty()) return {};
  const long double g = readNumber(degrees.text());
  const long double s = readNumber(seconds.text());
  const long double m = readNumber(minutes.text());
  return DezimalgradText((s / 60 + m) / 60 + g);
}

std::string dmDecimalText(const TextField& degrees, const TextField& minutes) {
  if (minutes.text().empty()) return {};
  const long double g = readNumber(degrees.text());
  const long double m = readNumber(minutes.text());
  return DezimalgradText(g + m / 60);
}
