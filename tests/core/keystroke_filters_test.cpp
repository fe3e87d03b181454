// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate fields' keystroke filters and range clamps, typed as a user types them.
#include <gtest/gtest.h>

#include <string>

#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"
#include "support/test_window.h"

namespace {

// Plays key presses into the coordinate fields of a scripted form and compares the text left
// behind. The parameterised cases give a key string and the text expected from an empty field; the
// single tests prepare a text first and then press one key. Fields are typed into only after
// Window::show has brought up their panel. Two effects interleave in the results: a key may be
// dropped, and a text already above the field's bound is replaced when the next key arrives.
constexpr char kBackspace = 8;
constexpr char kTab = 9;
// Ctrl with a letter arrives as that letter's place in the alphabet: C is 3, V is 22, X is 24.
constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;

// A fresh window per case: switching panels converts, so cases must not share fields.
struct Window : TestWindow {
  Window() { platform.clipboard = "99"; }  // so that a Ctrl+V that got through would show

  // Fields accept input only while their panel shows; from the start state the switch converts nothing.
  TextField& show(const std::string& name) {
    auto* field = dynamic_cast<TextField*>(form.findControl(name));
    EXPECT_NE(field, nullptr) << name;
    // The parent tells which switch is needed: lgSecEd sits in Standort2GB and takes RadioButton2,
    // lg1MinEd sits in Standort3GB and takes RadioButton7. LGEd belongs to the start panel and
    // needs no click.
    if (field->parent() == &form.Standort2GB) form.RadioButton2.userCheck();
    if (field->parent() == &form.Standort3GB) form.RadioButton7.userCheck();
    EXPECT_TRUE(field->acceptsUserInput()) << name;
    return *field;
  }
};

struct Typing {
  const char* field;
  // A std::string, so that control characters can be joined to the digits; one char is one key
  // press.
  std::string keys;
  const char* expected;
};

void PrintTo(const Typing& typing, std::ostream* out) { *out << typing.field << " <- \"" << typing.keys << '"'; }

class KeySequence : public ::testing::TestWithParam<Typing> {};

TEST_P(KeySequence, LeavesTheExpectedText) {
  const Typing& typing = GetParam();
  Window window;
  TextField& field = window.show(typing.field);
  // The keys go in one by one, so each meets the text left by those before it: in "1.2.3" the
  // second mark is dropped and the 3 still lands, giving "1.23".
  field.typeText(typing.keys);
  EXPECT_EQ(field.text(), typing.expected);
  // Dropping and clamping are silent: neither may reach the platform as a failure report.
  EXPECT_TRUE(window.platform.failures.empty());
}

// None of these may leave a trace. The comma, the signs and the e could belong to a number in
// another spelling, and 0xE4 lies outside ASCII, so it is negative where char is signed.
const std::string kForeign = std::string("a,- Z+e") + kCtrlC + kCtrlV + kCtrlX + "\xE4";

// In the last case Tab adds nothing, Backspace takes the 2, and the 3 then follows the 1.
INSTANTIATE_TEST_SUITE_P(DecimalFields, KeySequence,
                         ::testing::Values(Typing{"LGEd", "12.5", "12.5"}, Typing{"LGEd", "12.5.", "12.5"},
                                           Typing{"LGEd", "1.2.3", "1.23"}, Typing{"BGEd", ".5", ".5"},
                                           Typing{"BGEd", "500.25", "500.25"},  // no range in decimal degrees
                                           Typing{"LGEd", "1" + kForeign + "2", "12"},
                                           Typing{"BGEd", std::string("12") + kTab + kBackspace + "3", "13"}));

// Whole degrees take three digits and no mark. They have no upper bound: the fourth 9 would have
// set off a clamp, yet 999 stays.
INSTANTIATE_TEST_SUITE_P(DegreeFields, KeySequence,
                         ::testing::Values(Typing{"lgGrdEd", "999", "999"},
                                           Typing{"brGrdEd", "9999", "999"},  // the length limit
                                           Typing{"lg1GrdEd", "1.5", "15"},
                                           Typing{"br1GrdEd", "4" + kForeign + "2", "42"},
                                           Typing{"lgGrdEd", std::string("13") + kBackspace, "1"}));

// "601" passes through "60", because the 0 is judged against the text "6"; the 1 then meets 60 and
// leaves "59". A key the field does not take, such as a, sets off the same replacement, and a
// Backspace takes nothing from the new text.
INSTANTIATE_TEST_SUITE_P(
    MinutesFields, KeySequence,
    ::testing::Values(Typing{"lgMinEd", "59", "59"}, Typing{"brminEd", "5.9", "59"},
                      Typing{"lgMinEd", "60", "60"},  // each test sees the text before its keystroke
                      Typing{"lgMinEd", "601", "59"}, Typing{"brminEd", "99a", "59"},
                      Typing{"lgMinEd", std::string("60") + kBackspace, "59"},
                      Typing{"lgMinEd", std::string("60") + kCtrlV, "59"},
                      Typing{"lgMinEd", std::string("7") + kBackspace, ""}, Typing{"lgMinEd", "3" + kForeign, "3"}));

// Five characters fit. "60." ends as the bound because the mark already meets 60, while "59.9.9"
// only loses its second mark and goes on to "59.99".
INSTANTIATE_TEST_SUITE_P(SecondsFields, KeySequence,
                         ::testing::Values(Typing{"lgSecEd", "6.5", "6.5"}, Typing{"brSecEd", "59.99", "59.99"},
                                           Typing{"lgSecEd", "59.999", "59.99"},  // the length limit, not the clamp
                                           Typing{"lgSecEd", "75", "75"}, Typing{"brSecEd", "751", "59.99"},
                                           Typing{"lgSecEd", std::string("75") + kBackspace, "59.99"},
                                           Typing{"brSecEd", "75-", "59.99"}, Typing{"lgSecEd", "60.", "59.99"},
                                           Typing{"lgSecEd", "59.9.9", "59.99"}, Typing{"brSecEd", ".5", ".5"},
                                           Typing{"lgSecEd", "..", "."},
                                           Typing{"brSecEd", "2" + kForeign + "1", "21"}));

// Seven characters fit. In "60.5" the mark meets 60 and leaves "59.9999", which is full, so the 5
// finds no room.
INSTANTIATE_TEST_SUITE_P(DecimalMinutesFields, KeySequence,
                         ::testing::Values(Typing{"lg1MinEd", "6.5", "6.5"}, Typing{"br1MinEd", "59.9999", "59.9999"},
                                           Typing{"lg1MinEd", "59.99999", "59.9999"},
                                           Typing{"br1MinEd", "60.5", "59.9999"},
                                           Typing{"lg1MinEd", std::string("60") + kBackspace, "59.9999"},
                                           Typing{"br1MinEd", "5.9.9", "5.99"},
                                           Typing{"lg1MinEd", "1" + kForeign, "1"}));

TEST(KeystrokeFilters, SecondDecimalMarkIsDroppedEvenOverASelectionHoldingTheFirst) {
  for (const char* name : {"LGEd", "lgSecEd", "lg1MinEd"}) {
    Window window;
    TextField& field = window.show(name);
    field.typeText("12.5");
    // With everything selected, an accepted mark would replace the whole text by ".". The filter
    // counts the selected mark too, so 12.5 survives.
    field.select(0, field.text().size());
    field.typeChar('.');
    EXPECT_EQ(field.text(), "12.5") << name;
  }
}

TEST(KeystrokeFilters, ClampComparesExactValuesWithTheBound) {
  struct Case {
    const char* field;
    const char* text;  // pasted, or set by the program where longer than the field
    const char* after;
  };
  // A text beginning or ending with "." reads as if a 0 stood there; empty and "." are never above.
  for (const Case& c :
       {Case{"lgSecEd", "59.99", "59.99"}, Case{"lgSecEd", "059.990", "059.990"}, Case{"brSecEd", "59.", "59."},
        Case{"brSecEd", ".99", ".99"}, Case{"lgSecEd", ".", "."}, Case{"lg1MinEd", "59.9999", "59.9999"},
        Case{"br1MinEd", "0059.99", "0059.99"}, Case{"lgMinEd", "59", "59"}, Case{"brminEd", "09", "09"},
        Case{"lgSecEd", "59.991", "59.99"}, Case{"brSecEd", "60.", "59.99"}, Case{"lgSecEd", "100", "59.99"},
        Case{"lg1MinEd", "59.99991", "59.9999"}, Case{"br1MinEd", "060", "59.9999"},
        Case{"lg1MinEd", "60.5", "59.9999"}, Case{"lgMinEd", "60", "59"}, Case{"brminEd", "0600", "59"}}) {
    Window window;
    TextField& field = window.show(c.field);
    field.setText(c.text);  // the program's text: raises no key press and is not cut
    // These fields do not take a z, so a changed text can come from the clamp alone. A value equal
    // to the bound keeps its spelling: "059.990" stays, "59.991" becomes "59.99".
    field.typeChar('z');
    EXPECT_EQ(field.text(), c.after) << c.field << " holding " << c.text;
  }
}

TEST(KeystrokeFilters, PastedTextIsClampedOnlyAtTheNextKeyPress) {
  Window window;
  TextField& seconds = window.show("brSecEd");
  seconds.paste("60.5");
  EXPECT_EQ(seconds.text(), "60.5");
  // The 1 is lost as well: the bound replaces the text and the key adds nothing to it.
  seconds.typeChar('1');
  EXPECT_EQ(seconds.text(), "59.99");
}

TEST(KeystrokeFilters, PastedTextThatIsNoDecimalNumberIsLeftForItsReaders) {
  for (const char* text : {"-75", "7,5", "75a", "1e9", " 75"}) {
    Window window;
    TextField& field = window.show("lgSecEd");
    field.paste(text);
    // The key press runs the clamp, but a sign, comma, letter, exponent or space keeps the text
    // from being read as a number, so even "75a" and "1e9" are not lowered to 59.99.
    field.typeChar('z');
    EXPECT_EQ(field.text(), text);
  }
}

TEST(KeystrokeFilters, EachHandlerWorksOnItsOwnFieldWhateverTheSender) {
  Window window;
  TForm1& form = window.form;
  form.lgSecEd.setText("75");
  form.brSecEd.setText("75");
  char key = '1';
  // Called directly with the other field as sender. Both hold 75, so the one that drops to 59.99
  // shows which field the handler worked on.
  form.lgSecEdKeyPress(form.brSecEd, key);
  EXPECT_EQ(form.lgSecEd.text(), "59.99");
  EXPECT_EQ(form.brSecEd.text(), "75");
}

}  // namespace
