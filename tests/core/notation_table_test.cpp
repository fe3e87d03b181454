// SPDX-License-Identifier: GPL-3.0-or-later
// The window's table of notations: each row's controls, showing a panel, and each row's conversions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "category/coordinate_texts.h"
#include "category/notation_panels.h"
#include "support/test_window.h"

namespace {

// Checks the window's notation table against the form's own controls: which panel a row's controls
// sit on, which panel and button a switch leaves on, and what a row's conversions make of decimal
// texts. GoogleTest builds a new fixture, and so a new window, for each test, which is why the
// start state can be checked. Each test takes the table from form.notationPanels() and reaches
// panels, buttons and conversions through its rows.
class NotationTable : public ::testing::Test, protected TestWindow {};

TEST_F(NotationTable, EachRowNamesTheControlsOfItsOwnPanel) {
  const NotationPanels panels = form.notationPanels();
  for (const NotationPanel& row : panels.rows()) {
    SCOPED_TRACE(row.panel->name());
    for (const RadioButton* button : row.buttons) EXPECT_EQ(button->parent(), row.panel) << button->name();
    for (const CoordinateFields& coordinate : {row.longitude, row.latitude}) {
      for (const Control* control : std::initializer_list<const Control*>{coordinate.degrees, coordinate.minutes,
                                                                          coordinate.seconds, coordinate.hemisphere}) {
        // A row may leave a control null when its notation has no such part, so nulls are skipped
        // rather than reported.
        if (control != nullptr) {
          EXPECT_EQ(control->parent(), row.panel) << control->name();
        }
      }
    }
    // At start each panel's own button is the checked one.
    EXPECT_TRUE(row.buttons[notationIndex(row.notation)]->checked());
  }
}

TEST_F(NotationTable, ShowPanelShowsOnePanelAndShowingPanelNamesIt) {
  const NotationPanels panels = form.notationPanels();
  EXPECT_EQ(panels.showingPanel().notation, Notation::Decimal);
  // The nine ordered pairs include switching to the panel already shown. Calling showPanel(from)
  // first fixes the starting panel, so a pass does not depend on what the previous one left.
  for (const Notation from : {Notation::Decimal, Notation::DegreesMinutesSeconds, Notation::DegreesMinutes}) {
    for (const Notation to : {Notation::Decimal, Notation::DegreesMinutesSeconds, Notation::DegreesMinutes}) {
      panels.showPanel(from);
      panels.showPanel(to);
      EXPECT_EQ(panels.showingPanel().notation, to);
      for (const NotationPanel& row : panels.rows()) EXPECT_EQ(row.panel->visible(), row.notation == to);
      EXPECT_TRUE(panels.row(to).buttons[notationIndex(to)]->checked());
    }
  }
}

struct RowConversion {
  Notation notation;
  std::string decimal;
  std::optional<CoordinateTexts> texts;  // nothing: the fields keep their texts
  std::string back;                      // the decimal text of those texts
};

TEST_F(NotationTable, EachRowConvertsToAndFromDecimalTexts) {
  // For 52.52014, 0.52014 * 60 = 31.2084 minutes and 0.2084 * 60 = 12.504 seconds, written 12.50.
  // Back, (12.5 / 60 + 31) / 60 = 0.520138..., which is cut to 52.52013.
  const RowConversion cases[] = {
      {Notation::Decimal, "52.52014", CoordinateTexts{"52.52014", "", ""}, "52.52014"},
      // Decimal texts pass unread, an empty one too.
      {Notation::Decimal, "1x", CoordinateTexts{"1x", "", ""}, "1x"},
      {Notation::Decimal, "", CoordinateTexts{"", "", ""}, ""},
      // Seconds keep two decimals, and the way back cuts after the fifth.
      {Notation::DegreesMinutesSeconds, "52.52014", CoordinateTexts{"52", "31", "12.50"}, "52.52013"},
      {Notation::DegreesMinutesSeconds, "13.7", CoordinateTexts{"13", "42", "0.00"}, "13.7"},
      {Notation::DegreesMinutesSeconds, "", std::nullopt, ""},
      {Notation::DegreesMinutes, "52.52014", CoordinateTexts{"52", "31.2084", ""}, "52.52014"},
      {Notation::DegreesMinutes, ".5", CoordinateTexts{"0", "30.0000", ""}, "0.5"},
      {Notation::DegreesMinutes, "", std::nullopt, ""},
  };
  const NotationPanels panels = form.notationPanels();
  for (const RowConversion& c : cases) {
    const NotationConversions& conversions = panels.row(c.notation).conversions;
    SCOPED_TRACE(panels.row(c.notation).panel->name() + " " + c.decimal);
    const std::optional<CoordinateTexts> texts = conversions.fromDecimal(c.decimal);
    // This has to stop the test on a mismatch: the comparisons below dereference both optionals.
    // When both are empty the row ends here, and its back text is not compared.
    ASSERT_EQ(texts.has_value(), c.texts.has_value());
    if (!texts) continue;
    EXPECT_EQ(texts->degrees, c.texts->degrees);
    EXPECT_EQ(texts->minutes, c.texts->minutes);
    EXPECT_EQ(texts->seconds, c.texts->seconds);
    // The way back starts from the texts just produced, so this checks the round trip.
    EXPECT_EQ(conversions.toDecimal(*texts), c.back);
  }
}

}  // namespace
