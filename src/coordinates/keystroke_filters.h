// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate fields' keystroke filters and range clamps: one routine, one rule for each kind of field.
#pragma once

#include <string_view>

class TextField;

// What a coordinate field takes of the keys typed into it.
struct KeyRule {
  // Accepts "." and at most one of it in the text.
  bool decimalMark;
  // The largest text the field keeps once the next key arrives; empty where there is no bound.
  std::string_view bound;
};

inline constexpr KeyRule kDecimalDegreeKeys{true, ""};
inline constexpr KeyRule kWholeDegreeKeys{false, ""};
inline constexpr KeyRule kWholeMinuteKeys{false, "59"};
inline constexpr KeyRule kSecondKeys{true, "59.99"};
inline constexpr KeyRule kDecimalMinuteKeys{true, "59.9999"};

// Sees the field's text from before the keystroke; drops a key the rule does not take (it becomes
// keys::kNone) and brings a text above the rule's bound back to the bound.
void coordinateKeyPress(TextField& field, const KeyRule& rule, char& key);
