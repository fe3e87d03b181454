// SPDX-License-Identifier: GPL-3.0-or-later
// The object commands: new category, new object, insert, change, delete, and the selector's change.
#include "category/object_commands.h"

#include <initializer_list>

#include "category/object_line.h"
#include "shell/form1.h"

namespace {

// The line of the selected entry: entry i stands for line i-1; the marker and no selection have none.
int selectedLine(const TForm1& form) {
  const int entry = form.ObjektCB.itemIndex();
  return entry >= 1 ? entry - 1 : -1;
}

void clearFields(std::initializer_list<TextField*> fields) {
  for (TextField* field : fields) field->setText({});
}

}  // namespace

void ObjektlisteAufbauen(TForm1& form) {
  // Clearing the selector leaves no text and no selection.
  form.ObjektCB.setItemIndex(-1);
  form.ObjektCB.setText({});
  // Adding the marker and then one name per line, in line order, needs no work of its own: the selector's
  // entries are a view over the line list (SelectorEntries), so they already read exactly so, and the
  // rebuild stays the same few steps for a million lines as for one.
}

void TForm1::neuBtnClick(Control&) {
  KategorieEd.setText({});
  Memo.lines().clear();
  ObjektlisteAufbauen(*this);
  clearFields({&KommentarEd, &LGEd, &BGEd, &StrasseEd, &NrEd, &PLZEd, &OrtEd});
  KategorieEd.setFocus();
  // Even an empty category counts as modified, so that closing offers to save it.
  speichernBtn.setEnabled(true);
}

void TForm1::neuObjBtnClick(Control&) {
  // The degrees and decimal minutes panel keeps its fields and selectors.
  clearFields({&KommentarEd, &LGEd, &BGEd, &StrasseEd, &NrEd, &PLZEd, &OrtEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd,
               &brminEd, &brSecEd});
  laenge1CB.setItemIndex(0);
  laengeCB.setItemIndex(0);
  breite1CB.setItemIndex(0);
  breiteCB.setItemIndex(0);
  notationPanels().showPanel(Notation::Decimal);
  ObjektCB.setItemIndex(0);
  aendernBtn.setVisible(false);
  einfuegenBtn.setVisible(true);
  einfuegenBtn.setEnabled(false);
  neuObjBtn.setEnabled(false);
  loeschenBtn.setEnabled(true);
  ObjektCB.setFocus();
}

void TForm1::einfuegenBtnClick(Control&) {
  // A failure here ends the command before anything but the fields' ";" has changed.
  std::string line = ZeileBilden(objectLineFields());
  // The new last entry comes with the line: its name is the selector's text, which composing made comma-free.
  Memo.lines().append(std::move(line));
  // Only the text goes back to the marker; after a typed name no entry stays selected.
  ObjektCB.setText(kNeuMarker);
  clearFields({&KommentarEd, &LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd, &brSecEd, &StrasseEd,
               &NrEd, &PLZEd, &OrtEd});
  einfuegenBtn.setEnabled(false);
  neuObjBtn.setEnabled(false);
  speichernBtn.setEnabled(true);
  ObjektCB.setFocus();
}

void TForm1::aendernBtnClick(Control&) {
  std::string line = ZeileBilden(objectLineFields());
  if (const int k = selectedLine(*this); k >= 0) {
    Memo.lines().replace(k, std::move(line));
  }
  // Modified even when nothing was selected: the command ran to its end.
  speichernBtn.setEnabled(true);
}

void TForm1::loeschenBtnClick(Control&) {
  if (const int k = selectedLine(*this); k >= 0) {
    Memo.lines().remove(k);
  }
  speichernBtn.setEnabled(true);
  // The first object is shown and selected afterwards, wherever the deleted one stood.
  ZeileAnzeigen(objectLineFields(), Memo.lines().line(0));
  loeschenBtn.setEnabled(true);
  ObjektlisteAufbauen(*this);
  // With no line left there is no entry 1: nothing is selected and the text stays empty.
  ObjektCB.setItemIndex(1);
}

void TForm1::ObjektCBChange(Control&) {
  // Only the exact marker counts as one: letter case and blanks matter.
  if (ObjektCB.text() == kNeuMarker) {
    einfuegenBtn.setEnabled(false);
    neuObjBtn.setEnabled(false);
  } else {
    einfuegenBtn.setEnabled(true);
    neuObjBtn.setEnabled(true);
    loeschenBtn.setEnabled(true);
  }
  const std::string_view line = Memo.lines().line(selectedLine(*this));
  // An existing object is changed, a new one inserted; both buttons share one place on the window.
  einfuegenBtn.setVisible(line.empty());
  aendernBtn.setVisible(!line.empty());
  // The selector keeps the text the user picked or typed; the name handed back is not needed.
  ZeileAnzeigen(objectLineFields(), line);
}
