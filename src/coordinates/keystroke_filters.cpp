// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate fields' keystroke filters and range clamps: one routine for every field, told its rule.
#include "coordinates/keystroke_filters.h"

#include <array>
#include <string>

#include "controls/keys.h"
#include "controls/text_field.h"

namespace {

using keys::kBackspace;
using keys::kTab;
constexpr char kNoKey = keys::kNone;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one "." among them, not the empty text and not "." alone: the only texts the
// clamp compares. Pasted text outside this grammar (a sign, a comma, letters) is left as it stands,
// to be reported by whatever reads the field.
bool isDecimalText(std::string_view text) {
  bool mark = false;
  bool digit = false;
  for (const char c : text) {
    if (isDigit(c)) {
      digit = true;
    } else if (c == '.' && !mark) {
      mark = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Compares two decimal texts by their exact values; a missing side of the "." counts as 0. Exact,
// so that no rounding can let a text just above the bound pass as equal to it.
int compareDecimal(std::string_view a, std::string_view b) {
  const auto split = [](std::string_view text) {
    const std::size_t mark = text.find('.');
    std::string_view whole = text.substr(0, mark);
    std::string_view fraction = mark == std::string_view::npos ? std::string_view{} : text.substr(mark + 1);
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    return std::array{whole, fraction};
  };
  const auto [aWhole, aFraction] = split(a);
  const auto [bWhole, bFraction] = split(b);
  if (aWhole.size() != bWhole.size()) return aWhole.size() < bWhole.size() ? -1 : 1;
  if (const int order = aWhole.compare(bWhole); order != 0) return order < 0 ? -1 : 1;
  // Without trailing zeros, digit-wise comparison of the fractions orders them by value.
  if (const int order = aFraction.compare(bFraction); order != 0) return order < 0 ? -1 : 1;
  return 0;
}

}  // namespace

// The clamp runs even for a key the filter dropped, so any key pressed in a field holding too large a
// value brings it back to the bound.
void coordinateKeyPress(TextField& field, const KeyRule& rule, char& key) {
  const std::string& before = field.text();

  const bool accepted = key == kBackspace || key == kTab || isDigit(key) || (rule.decimalMark && key == '.');
  if (!accepted) key = kNoKey;

  if (rule.decimalMark && key == '.' && before.find('.') != std::string::npos) key = kNoKey;

  if (!rule.bound.empty() && isDecimalText(before) && compareDecimal(before, rule.bound) > 0) {
    field.setText(std::string(rule.bound));
  }
}
