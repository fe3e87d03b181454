// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate fields' keystroke filters and range clamps: one routine, one table row per field.
#include <array>
#include <string_view>

#include "controls/keys.h"
#include "shell/form1.h"

namespace {

using keys::kBackspace;
using keys::kTab;
constexpr char kNoKey = keys::kNone;

struct KeyRule {
  TextField TForm1::*field;
  // Accepts "." and at most one of it in the text.
  bool decimalMark;
  // The largest text the field keeps once the next key arrives; empty where there is no bound.
  std::string_view bound;
};

constexpr std::array kRules{
    KeyRule{&TForm1::LGEd, true, ""},         KeyRule{&TForm1::BGEd, true, ""},
    KeyRule{&TForm1::lgGrdEd, false, ""},     KeyRule{&TForm1::lgMinEd, false, "59"},
    KeyRule{&TForm1::lgSecEd, true, "59.99"}, KeyRule{&TForm1::brGrdEd, false, ""},
    KeyRule{&TForm1::brminEd, false, "59"},   KeyRule{&TForm1::brSecEd, true, "59.99"},
    KeyRule{&TForm1::lg1GrdEd, false, ""},    KeyRule{&TForm1::lg1MinEd, true, "59.9999"},
    KeyRule{&TForm1::br1GrdEd, false, ""},    KeyRule{&TForm1::br1MinEd, true, "59.9999"},
};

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

// Sees the text from before the keystroke; the clamp runs even for a key the filter dropped, so any
// key pressed in a field holding too large a value brings it back to the bound.
void coordinateKeyPress(TForm1& form, TextField TForm1::*field, char& key) {
  const KeyRule* rule = nullptr;
  for (const KeyRule& candidate : kRules) {
    if (candidate.field == field) rule = &candidate;
  }
  TextField& edit = form.*field;
  const std::string& before = edit.text();

  const bool accepted = key == kBackspace || key == kTab || isDigit(key) || (rule->decimalMark && key == '.');
  if (!accepted) key = kNoKey;

  if (rule->decimalMark && key == '.' && before.find('.') != std::string::npos) key = kNoKey;

  if (!rule->bound.empty() && isDecimalText(before) && compareDecimal(before, rule->bound) > 0) {
    edit.setText(std::string(rule->bound));
  }
}

}  // namespace

void TForm1::LGEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::LGEd, Key); }
void TForm1::BGEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::BGEd, Key); }
void TForm1::lgGrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::lgGrdEd, Key); }
void TForm1::lgMinEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::lgMinEd, Key); }
void TForm1::lgSecEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::lgSecEd, Key); }
void TForm1::brGrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::brGrdEd, Key); }
void TForm1::brminEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::brminEd, Key); }
void TForm1::brSecEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::brSecEd, Key); }
void TForm1::lg1GrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::lg1GrdEd, Key); }
void TForm1::lg1MinEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::lg1MinEd, Key); }
void TForm1::br1GrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::br1GrdEd, Key); }
void TForm1::br1MinEdKeyPress(Control&, char& Key) { coordinateKeyPress(*this, &TForm1::br1MinEd, Key); }
