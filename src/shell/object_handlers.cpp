// SPDX-License-Identifier: GPL-3.0-or-later
// The window's object handlers: the buttons of the object commands and the selector's change.
#include <string>

#include "category/object_commands.h"
#include "category/object_line.h"
#include "shell/form1.h"
#include "shell/window_parts.h"

void TForm1::neuBtnClick(Control&) { newCategory(objectCommandParts(*this)); }

void TForm1::neuObjBtnClick(Control&) { newObject(objectCommandParts(*this)); }

void TForm1::einfuegenBtnClick(Control&) {
  // A failure while composing ends the command before anything but the fields' ";" has changed.
  std::string line = ZeileBilden(objectLineFields());
  insertObject(objectCommandParts(*this), std::move(line));
}

void TForm1::aendernBtnClick(Control&) {
  std::string line = ZeileBilden(objectLineFields());
  changeObject(objectCommandParts(*this), std::move(line));
}

void TForm1::loeschenBtnClick(Control&) { deleteObject(objectCommandParts(*this)); }

void TForm1::ObjektCBChange(Control&) { objectChosen(objectCommandParts(*this)); }
