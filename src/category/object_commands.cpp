// SPDX-License-Identifier: GPL-3.0-or-later
// The object commands: new category, new object, insert, change, delete, and the selector's change.
#include "category/object_commands.h"

#include <initializer_list>

#include "category/notation.h"
#include "category/notation_panels.h"
#include "category/object_line.h"
#include "category/selector_entries.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/multi_line_text.h"
#include "controls/text_field.h"

namespace {

// The line of the selected entry: entry i stands for line i-1; the marker and no selection have none.
int selectedLine(const ObjectCommandParts& form) {
  const int entry = form.ObjektCB.itemIndex();
  return entry >= 1 ? entry - 1 : -1;
}

void clearFields(std::initializer_list<TextField*> fields) {
  for (TextField* field : fields) field->setText({});
}

// The comment, the two decimal numbers and the address: what every command that empties fields empties.
void clearObjectFields(const ObjectLineFields& fields) {
  const NotationPanel& decimal = fields.panels.row(Notation::Decimal);
  clearFields({&fields.comment, decimal.longitude.degrees, decimal.latitude.degrees, &fields.street, &fields.number,
               &fields.postcode, &fields.town});
}

// The six fields of the degrees, minutes and seconds panel; the decimal minutes panel keeps its own.
void clearDmsFields(const ObjectLineFields& fields) {
  const NotationPanel& dms = fields.panels.row(Notation::DegreesMinutesSeconds);
  for (const CoordinateFields* coordinate : {&dms.longitude, &dms.latitude}) {
    clearFields({coordinate->degrees, coordinate->minutes, coordinate->seconds});
  }
}

}  // namespace

void ObjektlisteAufbauen(ComboBox& ObjektCB) {
  // Clearing the selector leaves no text and no selection.
  ObjektCB.setItemIndex(-1);
  ObjektCB.setText({});
  // Adding the marker and then one name per line, in line order, needs no work of its own: the selector's
  // entries are a view over the line list (SelectorEntries), so they already read exactly so, and the
  // rebuild stays the same few steps for a million lines as for one.
}

void newCategory(const ObjectCommandParts& form) {
  form.KategorieEd.setText({});
  form.Memo.lines().clear();
  ObjektlisteAufbauen(form.ObjektCB);
  clearObjectFields(form.objectLineFields);
  form.KategorieEd.setFocus();
  // Even an empty category counts as modified, so that closing offers to save it.
  form.speichernBtn.setEnabled(true);
}

void newObject(const ObjectCommandParts& form) {
  // The degrees and decimal minutes panel keeps its fields and selectors.
  clearObjectFields(form.objectLineFields);
  clearDmsFields(form.objectLineFields);
  const NotationPanels& panels = form.objectLineFields.panels;
  for (const Notation notation : {Notation::Decimal, Notation::DegreesMinutesSeconds}) {
    const NotationPanel& row = panels.row(notation);
    row.longitude.hemisphere->setItemIndex(0);
    row.latitude.hemisphere->setItemIndex(0);
  }
  form.objectLineFields.panels.showPanel(Notation::Decimal);
  form.ObjektCB.setItemIndex(0);
  form.aendernBtn.setVisible(false);
  form.einfuegenBtn.setVisible(true);
  form.einfuegenBtn.setEnabled(false);
  form.neuObjBtn.setEnabled(false);
  form.loeschenBtn.setEnabled(true);
  form.ObjektCB.setFocus();
}

void insertObject(const ObjectCommandParts& form, std::string line) {
  // The new last entry comes with the line: its name is the selector's text, which composing made comma-free.
  form.Memo.lines().append(std::move(line));
  // Only the text goes back to the marker; after a typed name no entry stays selected.
  form.ObjektCB.setText(kNeuMarker);
  clearObjectFields(form.objectLineFields);
  clearDmsFields(form.objectLineFields);
  form.einfuegenBtn.setEnabled(false);
  form.neuObjBtn.setEnabled(false);
  form.speichernBtn.setEnabled(true);
  form.ObjektCB.setFocus();
}

void changeObject(const ObjectCommandParts& form, std::string line) {
  if (const int k = selectedLine(form); k >= 0) {
    form.Memo.lines().replace(k, std::move(line));
  }
  // Modified even when nothing was selected: the command ran to its end.
  form.speichernBtn.setEnabled(true);
}

void deleteObject(const ObjectCommandParts& form) {
  if (const int k = selectedLine(form); k >= 0) {
    form.Memo.lines().remove(k);
  }
  form.speichernBtn.setEnabled(true);
  // The first object is shown and selected afterwards, wherever the deleted one stood.
  ZeileAnzeigen(form.objectLineFields, form.Memo.lines().line(0));
  form.loeschenBtn.setEnabled(true);
  ObjektlisteAufbauen(form.ObjektCB);
  // With no line left there is no entry 1: nothing is selected and the text stays empty.
  form.ObjektCB.setItemIndex(1);
}

void objectChosen(const ObjectCommandParts& form) {
  // The marker is known by its place among the entries; typed or picked, a text that reads exactly as
  // that entry counts as the marker too (letter case and blanks matter).
  if (form.ObjektCB.text() == form.ObjektCB.items().text(kMarkerEntry)) {
    form.einfuegenBtn.setEnabled(false);
    form.neuObjBtn.setEnabled(false);
  } else {
    form.einfuegenBtn.setEnabled(true);
    form.neuObjBtn.setEnabled(true);
    form.loeschenBtn.setEnabled(true);
  }
  const std::string_view line = form.Memo.lines().line(selectedLine(form));
  // An existing object is changed, a new one inserted; both buttons share one place on the window.
  form.einfuegenBtn.setVisible(line.empty());
  form.aendernBtn.setVisible(!line.empty());
  // The selector keeps the text the user picked or typed; the name handed back is not needed.
  ZeileAnzeigen(form.objectLineFields, line);
}
