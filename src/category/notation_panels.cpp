// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a notation's panel, asking which one shows, and the texts and hemisphere of a panel's coordinate.
#include "category/notation_panels.h"

#include <cassert>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/text_field.h"

namespace {

// The selector's entries: the near hemisphere first, the far one second.
constexpr int kNearEntry = 0;
constexpr int kFarEntry = 1;

}  // namespace

// Parts the notation lacks keep their default in the result; the degrees field must always be
// there.
CoordinateTexts textsOf(const CoordinateFields& fields) {
  CoordinateTexts texts;
  texts.degrees = fields.degrees->text();
  if (fields.minutes != nullptr) texts.minutes = fields.minutes->text();
  if (fields.seconds != nullptr) texts.seconds = fields.seconds->text();
  return texts;
}

void setTexts(const CoordinateFields& fields, CoordinateTexts texts) {
  fields.degrees->setText(std::move(texts.degrees));
  if (fields.minutes != nullptr) fields.minutes->setText(std::move(texts.minutes));
  if (fields.seconds != nullptr) fields.seconds->setText(std::move(texts.seconds));
}

bool isFar(const ComboBox& hemisphere) { return hemisphere.text() == hemisphere.items().text(kFarEntry); }

void setFar(ComboBox& hemisphere, bool far) {
  hemisphere.setText(hemisphere.items().text(far ? kFarEntry : kNearEntry));
}

// row() finds a notation by its position alone, so a table in another order would hand out the
// wrong panel. The assertion checks this only in builds that keep assertions.
NotationPanels::NotationPanels(const std::array<NotationPanel, kNotationCount>& rows) : rows_(rows) {
  for (std::size_t i = 0; i < rows_.size(); ++i) assert(notationIndex(rows_[i].notation) == i);
}

const NotationPanel& NotationPanels::showingPanel() const {
  for (const NotationPanel& row : rows_) {
    if (row.panel->visible()) return row;
  }
  return rows_.back();
}

// Const because only the controls behind the pointers change, not the table.
void NotationPanels::showPanel(Notation notation) const {
  const NotationPanel& shown = row(notation);
  // Shown before the others are hidden, so that showingPanel() does not meet a moment without a
  // visible panel and fall back to the last row.
  shown.panel->setVisible(true);
  for (const NotationPanel& other : rows_) {
    // Compared by address, which works because row() returns a reference into this same table.
    if (&other != &shown) other.panel->setVisible(false);
  }
  // The button belongs to the panel just shown: each panel has its own set.
  shown.buttons[notationIndex(notation)]->setChecked(true);
}
