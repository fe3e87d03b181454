// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate panels as a table of notations: each row a panel with its buttons, fields and conversions.
#pragma once

#include <array>

#include "category/coordinate_texts.h"
#include "category/notation.h"

class ComboBox;
class GroupBox;
class RadioButton;
class TextField;

// The fields of one coordinate on a panel; those its notation lacks are null.
struct CoordinateFields {
  TextField* degrees;
  TextField* minutes;
  TextField* seconds;
  // Its entries are the near hemisphere (east, north) and then the far one (west, south).
  ComboBox* hemisphere;
};

CoordinateTexts textsOf(const CoordinateFields& fields);
// Writes the texts into the fields the notation has.
void setTexts(const CoordinateFields& fields, CoordinateTexts texts);

// West or south. A selector is read and written by its text, which the user may type freely: it is far
// exactly when it shows its far entry's text, case and all; whatever else it shows counts as near. The
// entry chosen in its list plays no part, and writing leaves it as it is.
bool isFar(const ComboBox& hemisphere);
void setFar(ComboBox& hemisphere, bool far);

// One notation's panel.
struct NotationPanel {
  Notation notation;
  GroupBox* panel;
  // The panel's radio buttons by the notation each one chooses; its own notation's is checked while it shows.
  std::array<RadioButton*, kNotationCount> buttons;
  CoordinateFields longitude;
  CoordinateFields latitude;
  NotationConversions conversions;
};

class NotationPanels {
 public:
  // One row for each notation, in the order of the notations.
  explicit NotationPanels(const std::array<NotationPanel, kNotationCount>& rows);

  const std::array<NotationPanel, kNotationCount>& rows() const { return rows_; }
  const NotationPanel& row(Notation notation) const { return rows_[notationIndex(notation)]; }

  // The first panel of the table that is visible; the last one when none is.
  const NotationPanel& showingPanel() const;
  // Shows the notation's panel alone and checks its own button.
  void showPanel(Notation notation) const;

 private:
  std::array<NotationPanel, kNotationCount> rows_;
};
