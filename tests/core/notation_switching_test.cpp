// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the coordinate notation: the conversions, their rounding, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Drives the radio buttons that switch between decimal degrees, degrees with minutes and seconds,
// and degrees with decimal minutes, and checks the texts each switch writes. A table of
// conversions runs through one parameterised test: show the starting panel, set texts, click,
// compare texts and failure reports. A second parameterised test checks what a switch does to
// panels, buttons and focus, with and without a failing conversion. Two single tests cover the
// buttons that stand for the panel they sit on. The starting panel must be shown while the fields
// are still empty, since a switch converts whatever they hold.
enum class Notation { Decimal, Dms, Dm };

// Reaches controls by name, so that the tables can list fields as plain strings. Reading and
// setting work on hidden panels too; only click insists on the showing one.
struct Window : TestWindow {
  // Text fields and hemisphere selectors alike, by name.
  const std::string& text(const std::string& name) {
    Control* control = form.findControl(name);
    // A dynamic_cast of a null pointer gives null, so an unknown name falls through both casts to
    // the reported failure.
    if (auto* field = dynamic_cast<TextField*>(control)) return field->text();
    if (auto* selector = dynamic_cast<ComboBox*>(control)) return selector->text();
    ADD_FAILURE() << "no field " << name;
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string none;
    return none;
  }

  // Sets the text as the program would, not as typed keys, so invalid texts such as "1x.5y" get
  // past the keystroke filters and reach the conversions.
  void setText(const std::string& name, const std::string& value) {
    Control* control = form.findControl(name);
    if (auto* field = dynamic_cast<TextField*>(control)) return field->setText(value);
    if (auto* selector = dynamic_cast<ComboBox*>(control)) return chooseHemisphere(*selector, value);
    ADD_FAILURE() << "no field " << name;
  }

  // From the start state with empty fields, so the switch itself converts nothing.
  void show(Notation notation) {
    // Decimal needs no click, as its panel is the one showing at the start.
    if (notation == Notation::Dms) form.RadioButton2.userCheck();
    if (notation == Notation::Dm) form.RadioButton7.userCheck();
  }

  // A fatal assertion leaves only this function, not the test that called it; the caller's later
  // checks still run.
  void click(const std::string& button) {
    auto* radio = dynamic_cast<RadioButton*>(form.findControl(button));
    ASSERT_NE(radio, nullptr) << button;
    // In a chain such as RadioButton7, RadioButton6, RadioButton8, RadioButton5 each button sits
    // on the panel the click before it brought up, so this also catches a switch that showed the
    // wrong panel.
    ASSERT_TRUE(radio->acceptsUserInput()) << button << " is not on the showing panel";
    radio->userCheck();
  }
};

// The message of a failed decimal read, passed through de because the form's texts are
// Windows-1252 and the ü would otherwise differ. An empty text is quoted too, as ''.
std::string floatError(const std::string& text) { return de("'" + text + "' ist kein gültiger Gleitkommawert."); }

// The message of a failed whole number read. Which of the two messages appears tells which read
// failed: "1x.5y" reports only 1x, the part before the mark, while "12.5e" passes as 12 and then
// fails as a whole.
std::string wholeError(const std::string& text) { return de("'" + text + "' ist kein gültiger Integerwert."); }

// One row of the table. Fields not named in given stay empty, and fields not named in expected go
// unchecked, so a row has to list a field to prove that it was left alone.
struct Conversion {
  const char* name;
  Notation from;
  Texts given;                      // set by the program before the clicks, on any panel
  // Several clicks make a round trip: each conversion starts from the rounded or cut texts of the
  // one before, not from the given values.
  std::vector<std::string> clicks;  // radio buttons of the showing panel, in order
  Texts expected;                   // after the clicks, on any panel
  // Empty means that no report at all is allowed. A read that fails on an empty field still gives
  // a message with text in it, so the two cases cannot be confused.
  std::string failure = {};         // the one failure report, or none
};

// Shows a failing row by its name instead of as a dump of the struct's bytes.
void PrintTo(const Conversion& c, std::ostream* out) { *out << c.name; }

// A different digit in each field, so that a value written to the wrong place or a field cleared
// by mistake shows up. Rows use the set both as given and as expected to prove that the target
// kept its old texts.
const Texts kFreshDms{{"lgGrdEd", "1"}, {"lgMinEd", "2"}, {"lgSecEd", "3"},
                      {"brGrdEd", "4"}, {"brminEd", "5"}, {"brSecEd", "6"}};
// The same for degrees and decimal minutes. Without seconds, a switch from the other notation
// still copies the degrees but leaves the minutes at 2 and 4.
const Texts kFreshDm{{"lg1GrdEd", "1"}, {"lg1MinEd", "2"}, {"br1GrdEd", "3"}, {"br1MinEd", "4"}};

// Takes a by value and returns the extended copy, so the shared sets stay as they are. No name may
// stand in both lists of an expected set with different values, as each entry is checked.
Texts join(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Worked through for 52.52014: 0.52014 * 60 is 31.2084, so 31 minutes, and 0.2084 * 60 is 12.504,
// written as 12.50. The way back cuts to five places: 52 + 31/60 + 12.5/3600 is 52.520138...,
// giving 52.52013, and from there the seconds come out as 12.47. Failures differ by direction:
// from decimal, the LGEd results are written before BGEd is read and stay when BGEd fails; towards
// decimal, neither field changes if either side fails.
const Conversion kConversions[] = {
    // Decimal to degrees, minutes and seconds, and to decimal minutes.
    {"DecimalToDms",
     Notation::Decimal,
     {{"LGEd", "52.52014"}, {"BGEd", "13.7"}},
     {"RadioButton2"},
     {{"lgGrdEd", "52"},
      {"lgMinEd", "31"},
      {"lgSecEd", "12.50"},
      {"brGrdEd", "13"},
      {"brminEd", "42"},
      {"brSecEd", "0.00"}}},
    {"DecimalToDm",
     Notation::Decimal,
     {{"LGEd", "52.52014"}, {"BGEd", "13.7"}},
     {"RadioButton7"},
     {{"lg1GrdEd", "52"}, {"lg1MinEd", "31.2084"}, {"br1GrdEd", "13"}, {"br1MinEd", "42.0000"}}},
    {"DecimalWithoutOrBeforeTheMark",
     Notation::Decimal,
     {{"LGEd", "13"}, {"BGEd", ".5"}},
     {"RadioButton2"},
     {{"lgGrdEd", "13"},
      {"lgMinEd", "0"},
      {"lgSecEd", "0.00"},
      {"brGrdEd", "0"},
      {"brminEd", "30"},
      {"brSecEd", "0.00"}}},
    {"DecimalEndingInTheMark",
     Notation::Decimal,
     {{"LGEd", "7."}, {"BGEd", "."}},
     {"RadioButton7"},
     {{"lg1GrdEd", "7"}, {"lg1MinEd", "0.0000"}, {"br1GrdEd", "0"}, {"br1MinEd", "0.0000"}}},
    // Minutes rounded to double before their whole part: carried in extended precision 1.05 gives
    // 2' 60.00", computed in double throughout 1.2 gives 11' 60.00".
    {"MinutesRoundedToDoubleFirst",
     Notation::Decimal,
     {{"LGEd", "1.05"}, {"BGEd", "1.2"}},
     {"RadioButton2"},
     {{"lgMinEd", "3"}, {"lgSecEd", "0.00"}, {"brminEd", "12"}, {"brSecEd", "0.00"}}},
    {"SmallFractions",
     Notation::Decimal,
     {{"LGEd", "0.00001"}, {"BGEd", "0.0001"}},
     {"RadioButton2"},
     {{"lgGrdEd", "0"}, {"lgMinEd", "0"}, {"lgSecEd", "0.04"}, {"brminEd", "0"}, {"brSecEd", "0.36"}}},
    // No carry into the next unit.
    {"SixtySecondsStay",
     Notation::Decimal,
     {{"LGEd", "13.99999999"}},
     {"RadioButton2"},
     {{"lgGrdEd", "13"}, {"lgMinEd", "59"}, {"lgSecEd", "60.00"}}},
    {"SixtyMinutesStay",
     Notation::Decimal,
     {{"LGEd", "13.999999999"}},
     {"RadioButton7"},
     {{"lg1GrdEd", "13"}, {"lg1MinEd", "60.0000"}}},
    {"EmptyDecimalKeepsDms",
     Notation::Decimal,
     join(kFreshDms, {{"BGEd", "13.7"}}),
     {"RadioButton2"},
     {{"lgGrdEd", "1"}, {"lgMinEd", "2"}, {"lgSecEd", "3"}, {"brGrdEd", "13"}, {"brminEd", "42"}, {"brSecEd", "0.00"}}},
    {"EmptyDecimalKeepsDm",
     Notation::Decimal,
     join(kFreshDm, {{"LGEd", "13.7"}}),
     {"RadioButton7"},
     {{"lg1GrdEd", "13"}, {"lg1MinEd", "42.0000"}, {"br1GrdEd", "3"}, {"br1MinEd", "4"}}},

    // Degrees, minutes and seconds to decimal: cut, not rounded.
    {"DmsToDecimal",
     Notation::Dms,
     {{"lgGrdEd", "13"},
      {"lgMinEd", "24"},
      {"lgSecEd", "30"},
      {"brGrdEd", "52"},
      {"brminEd", "31"},
      {"brSecEd", "12.5"}},
     {"RadioButton3"},
     {{"LGEd", "13.40833"}, {"BGEd", "52.52013"}}},
    {"DmsToDecimalWholeAndTiny",
     Notation::Dms,
     {{"lgGrdEd", "13"}, {"lgMinEd", "0"}, {"lgSecEd", "0"}, {"brGrdEd", "0"}, {"brminEd", "0"}, {"brSecEd", "0.3"}},
     {"RadioButton3"},
     {{"LGEd", "13"}, {"BGEd", "0.00008"}}},
    {"EmptySecondsEmptyTheDecimal",
     Notation::Dms,
     {{"LGEd", "9.9"},
      {"BGEd", "8.8"},
      {"lgGrdEd", "13"},
      {"lgMinEd", "24"},
      {"brGrdEd", "52"},
      {"brminEd", "31"},
      {"brSecEd", "12.5"}},
     {"RadioButton3"},
     {{"LGEd", ""}, {"BGEd", "52.52013"}}},
    {"DmsToDm",
     Notation::Dms,
     {{"lgGrdEd", "52"},
      {"lgMinEd", "31"},
      {"lgSecEd", "12.5"},
      {"brGrdEd", "13"},
      {"brminEd", "59"},
      {"brSecEd", "59.99"}},
     {"RadioButton8"},
     {{"lg1GrdEd", "52"}, {"lg1MinEd", "31.2083"}, {"br1GrdEd", "13"}, {"br1MinEd", "59.9998"}}},
    {"DmsToDmCopiesDegreesEvenWithoutSeconds",
     Notation::Dms,
     join(kFreshDm, {{"lgGrdEd", "52"}, {"lgMinEd", "31"}}),
     {"RadioButton8"},
     {{"lg1GrdEd", "52"}, {"lg1MinEd", "2"}, {"br1GrdEd", ""}, {"br1MinEd", "4"}}},

    // Degrees and decimal minutes to the others.
    {"DmToDecimal",
     Notation::Dm,
     {{"lg1GrdEd", "52"}, {"lg1MinEd", "31.2084"}, {"br1GrdEd", "13"}, {"br1MinEd", "30.0000"}},
     {"RadioButton5"},
     {{"LGEd", "52.52014"}, {"BGEd", "13.5"}}},
    {"EmptyMinutesEmptyTheDecimal",
     Notation::Dm,
     {{"LGEd", "9.9"}, {"lg1GrdEd", "52"}, {"br1GrdEd", "1"}, {"br1MinEd", "6"}},
     {"RadioButton5"},
     {{"LGEd", ""}, {"BGEd", "1.1"}}},
    {"DmToDms",
     Notation::Dm,
     {{"lg1GrdEd", "52"}, {"lg1MinEd", "31.2084"}, {"br1GrdEd", "13"}, {"br1MinEd", "59.9999"}},
     {"RadioButton6"},
     {{"lgGrdEd", "52"},
      {"lgMinEd", "31"},
      {"lgSecEd", "12.50"},
      {"brGrdEd", "13"},
      {"brminEd", "59"},
      {"brSecEd", "59.99"}}},
    {"DmToDmsCopiesDegreesEvenWithoutMinutes",
     Notation::Dm,
     join(kFreshDms, {{"lg1GrdEd", "52"}}),
     {"RadioButton6"},
     {{"lgGrdEd", "52"}, {"lgMinEd", "2"}, {"lgSecEd", "3"}, {"brGrdEd", ""}, {"brminEd", "5"}, {"brSecEd", "6"}}},

    // The hemispheres travel with the values, whatever the fields hold.
    {"HemispheresToDms",
     Notation::Decimal,
     {{"laengeCB", "W"}, {"breiteCB", "S"}},
     {"RadioButton2"},
     {{"laenge1CB", "W"}, {"breite1CB", "S"}}},
    {"HemispheresAround",
     Notation::Decimal,
     {{"laengeCB", "W"}, {"breiteCB", "S"}},
     {"RadioButton7", "RadioButton6", "RadioButton8", "RadioButton5"},
     {{"laenge2CB", "W"},
      {"breite2CB", "S"},
      {"laenge1CB", "W"},
      {"breite1CB", "S"},
      {"laengeCB", "W"},
      {"breiteCB", "S"}}},
    {"HemispheresBackFromDms",
     Notation::Dms,
     {{"laenge1CB", "O"}, {"breite1CB", "N"}, {"laengeCB", "W"}, {"breiteCB", "S"}},
     {"RadioButton3"},
     {{"laengeCB", "O"}, {"breiteCB", "N"}}},

    // Round trips are not exact.
    {"DmsThroughDecimalAndBack",
     Notation::Dms,
     {{"lgGrdEd", "52"}, {"lgMinEd", "31"}, {"lgSecEd", "12.5"}},
     {"RadioButton3", "RadioButton2"},
     {{"LGEd", "52.52013"}, {"lgGrdEd", "52"}, {"lgMinEd", "31"}, {"lgSecEd", "12.47"}}},
    {"DecimalThroughDmAndBack",
     Notation::Decimal,
     {{"LGEd", "52.52014"}, {"BGEd", "13.7"}},
     {"RadioButton7", "RadioButton5"},
     {{"LGEd", "52.52014"}, {"BGEd", "13.7"}}},
    {"DmThroughDmsAndBack",
     Notation::Dm,
     {{"lg1GrdEd", "52"}, {"lg1MinEd", "31.2084"}},
     {"RadioButton6", "RadioButton8"},
     {{"lg1MinEd", "31.2083"}, {"lgSecEd", "12.50"}}},

    // Failures: the frame stays done, the conversion stops at the failing read.
    {"WholePartReadFirst",
     Notation::Decimal,
     join(kFreshDms, {{"LGEd", "1x.5y"}, {"laengeCB", "W"}}),
     {"RadioButton2"},
     join(kFreshDms, {{"laenge1CB", "W"}}),
     wholeError("1x")},
    {"WholeTextWithoutMark",
     Notation::Decimal,
     join(kFreshDm, {{"LGEd", "1e5"}}),
     {"RadioButton7"},
     kFreshDm,
     wholeError("1e5")},
    {"InvalidDecimalQuotesWholeText",
     Notation::Decimal,
     join(kFreshDms, {{"LGEd", "12.5e"}}),
     {"RadioButton2"},
     kFreshDms,
     floatError("12.5e")},
    {"LatitudeFailsAfterLongitudeToDms",
     Notation::Decimal,
     join(kFreshDms, {{"LGEd", "13.7"}, {"BGEd", "5..5"}}),
     {"RadioButton2"},
     {{"lgGrdEd", "13"}, {"lgMinEd", "42"}, {"lgSecEd", "0.00"}, {"brGrdEd", "4"}, {"brminEd", "5"}, {"brSecEd", "6"}},
     floatError("5..5")},
    {"LatitudeFailsAfterLongitudeToDm",
     Notation::Decimal,
     join(kFreshDm, {{"LGEd", "13.7"}, {"BGEd", "-.5"}}),
     {"RadioButton7"},
     {{"lg1GrdEd", "13"}, {"lg1MinEd", "42.0000"}, {"br1GrdEd", "3"}, {"br1MinEd", "4"}},
     wholeError("-")},
    {"EmptyMinutesToDecimal",
     Notation::Dms,
     {{"LGEd", "1.5"}, {"BGEd", "2.5"}, {"lgGrdEd", "52"}, {"lgSecEd", "12.5"}, {"breite1CB", "S"}},
     {"RadioButton3"},
     {{"LGEd", "1.5"}, {"BGEd", "2.5"}, {"breiteCB", "S"}},
     floatError("")},
    {"LatitudeFailsToDecimalNothingChanges",
     Notation::Dms,
     {{"LGEd", "1.5"}, {"BGEd", "2.5"}, {"lgGrdEd", "52"}, {"lgMinEd", "31"}, {"lgSecEd", "12.5"}, {"brSecEd", "1"}},
     {"RadioButton3"},
     {{"LGEd", "1.5"}, {"BGEd", "2.5"}},
     floatError("")},
    {"DmsToDecimalReadsDegreesFirst",
     Notation::Dms,
     {{"lgGrdEd", "a"}, {"lgMinEd", "b"}, {"lgSecEd", "c"}},
     {"RadioButton3"},
     {{"LGEd", ""}},
     floatError("a")},
    {"DmsToDecimalReadsSecondsBeforeMinutes",
     Notation::Dms,
     {{"lgGrdEd", "1"}, {"lgMinEd", "b"}, {"lgSecEd", "c"}},
     {"RadioButton3"},
     {{"LGEd", ""}},
     floatError("c")},
    {"DmsToDmReadsMinutesFirst",
     Notation::Dms,
     join(kFreshDm, {{"lgGrdEd", "a"}, {"lgMinEd", "b"}, {"lgSecEd", "c"}}),
     {"RadioButton8"},
     {{"lg1GrdEd", "a"}, {"lg1MinEd", "2"}, {"br1GrdEd", ""}},
     floatError("b")},
    {"DmsToDmLatitudeFails",
     Notation::Dms,
     join(kFreshDm, {{"lgMinEd", "31"}, {"lgSecEd", "12.5"}, {"brminEd", "1"}, {"brSecEd", "1,5"}}),
     {"RadioButton8"},
     {{"lg1MinEd", "31.2083"}, {"br1MinEd", "4"}},
     floatError("1,5")},
    {"DmEmptyDegreesToDecimal",
     Notation::Dm,
     {{"LGEd", "1.5"}, {"lg1MinEd", "5"}},
     {"RadioButton5"},
     {{"LGEd", "1.5"}},
     floatError("")},
    {"DmInvalidMinutesToDms",
     Notation::Dm,
     join(kFreshDms, {{"lg1GrdEd", "7"}, {"lg1MinEd", "5,5"}}),
     {"RadioButton6"},
     {{"lgGrdEd", "7"}, {"lgMinEd", "2"}, {"lgSecEd", "3"}},
     floatError("5,5")},
};

class NotationSwitching : public ::testing::TestWithParam<Conversion> {};

// The order of the steps matters: texts set before show would be converted by the switch to the
// starting panel, and the clicks would then start from changed fields.
TEST_P(NotationSwitching, GivesTheTargetTexts) {
  const Conversion& c = GetParam();
  Window window;
  window.show(c.from);
  for (const auto& [name, value] : c.given) window.setText(name, value);
  for (const std::string& button : c.clicks) window.click(button);
  // Reads fields on hidden panels as well, so a row can check the notation it started from or
  // passed through.
  for (const auto& [name, value] : c.expected) EXPECT_EQ(window.text(name), value) << name;
  if (c.failure.empty()) {
    EXPECT_TRUE(window.platform.failures.empty());
  } else {
    // Comparing whole vectors also checks the count: a second report, say for the latitude after
    // the longitude failed, would not match.
    EXPECT_EQ(window.platform.failures, std::vector<std::string>{c.failure});
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Conversions, NotationSwitching, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// What every converting switch does before it converts, and keeps when the conversion fails.
struct Frame {
  Notation from;
  // The button clicked, which sits on the panel of the starting notation.
  const char* button;
  const char* targetPanel;
  // The button on the target panel that stands for the target notation itself; the switch has to
  // check it so that the new panel shows the right choice.
  const char* ownButton;
  // The field that receives the focus, the topmost degrees entry of the target panel's first
  // coordinate.
  const char* firstField;
};

void PrintTo(const Frame& frame, std::ostream* out) { *out << frame.button; }

// The bool says whether the conversion is made to fail, so each switch is checked both ways
// against the same expectations.
class SwitchFrame : public ::testing::TestWithParam<std::tuple<Frame, bool>> {};

TEST_P(SwitchFrame, ShowsChecksAndFocusesTheTarget) {
  const auto& [frame, failing] = GetParam();
  Window window;
  window.show(frame.from);
  if (failing) {  // an invalid text in every field of every panel
    // With x everywhere, whichever field a conversion reads first is invalid. The texts go in
    // after show, which would otherwise fail itself and add a report of its own.
    for (const char* name : {"LGEd", "BGEd", "lgGrdEd", "lgMinEd", "lgSecEd", "brGrdEd", "brminEd", "brSecEd",
                             "lg1GrdEd", "lg1MinEd", "br1GrdEd", "br1MinEd"}) {
      window.setText(name, "x");
    }
  }
  window.click(frame.button);
  // One report and not several: the conversion stops at its first failing read.
  EXPECT_EQ(window.platform.failures.size(), failing ? 1U : 0U);
  for (GroupBox* panel : {&window.form.Standort1GB, &window.form.Standort2GB, &window.form.Standort3GB}) {
    // Checks all three panels, so the target has to be visible and the panel left behind hidden.
    EXPECT_EQ(panel->visible(), panel->name() == frame.targetPanel) << panel->name();
  }
  auto* own = dynamic_cast<RadioButton*>(window.form.findControl(frame.ownButton));
  EXPECT_TRUE(own->checked());
  // Fatal, because the next line calls through the pointer.
  ASSERT_NE(window.form.focusedControl(), nullptr);
  EXPECT_EQ(window.form.focusedControl()->name(), frame.firstField);
  // The button clicked stays checked in the panel left behind.
  EXPECT_TRUE(dynamic_cast<RadioButton*>(window.form.findControl(frame.button))->checked());
}

// The six frames are each ordered pair of the three notations; combined with the two bool values
// they make twelve tests.
INSTANTIATE_TEST_SUITE_P(
    Handlers, SwitchFrame,
    ::testing::Combine(
        ::testing::Values(Frame{Notation::Decimal, "RadioButton2", "Standort2GB", "RadioButton4", "lgGrdEd"},
                          Frame{Notation::Decimal, "RadioButton7", "Standort3GB", "RadioButton9", "lg1GrdEd"},
                          Frame{Notation::Dms, "RadioButton3", "Standort1GB", "RadioButton1", "LGEd"},
                          Frame{Notation::Dms, "RadioButton8", "Standort3GB", "RadioButton9", "lg1GrdEd"},
                          Frame{Notation::Dm, "RadioButton5", "Standort1GB", "RadioButton1", "LGEd"},
                          Frame{Notation::Dm, "RadioButton6", "Standort2GB", "RadioButton4", "lgGrdEd"}),
        ::testing::Bool()));

TEST(NotationSwitchingButtons, ClickingTheShowingPanelsOwnButtonChangesNothing) {
  Window window;
  window.setText("LGEd", "13.7");
  // The decimal panel is already showing. Had the click converted, 13.7 would have put 13 into
  // lgGrdEd, which is why that field is checked for being empty.
  window.form.RadioButton1.userCheck();
  EXPECT_TRUE(window.form.Standort1GB.visible());
  EXPECT_FALSE(window.form.Standort2GB.visible());
  EXPECT_EQ(window.text("lgGrdEd"), "");
  EXPECT_EQ(window.text("LGEd"), "13.7");
}

TEST(NotationSwitchingButtons, ReturningToAPanelThroughItsOwnButtonOnlyShowsIt) {
  // The own buttons' handlers show their panel and convert nothing; showing a line checks RadioButton1.
  Window window;
  // The decimal fields are still empty, so this switch only changes the panel and writes no
  // numbers.
  window.click("RadioButton2");
  window.setText("lgSecEd", "1");
  window.setText("LGEd", "5.5");
  // Checked by the program and not through click: the button sits on the panel that is hidden now,
  // and click demands one that accepts user input.
  window.form.RadioButton1.setChecked(true);
  EXPECT_TRUE(window.form.Standort1GB.visible());
  EXPECT_FALSE(window.form.Standort2GB.visible());
  // The decimal text set while its panel was hidden is still there once the panel returns.
  EXPECT_EQ(window.text("LGEd"), "5.5");
}

}  // namespace
