// SPDX-License-Identifier: GPL-3.0-or-later
// The object commands: new category, new object, insert, change, delete, and the selector's change.
#pragma once

#include <string>
#include <string_view>

#include "category/object_line.h"

class Button;
class ComboBox;
class MultiLineText;
class TextField;

// The window's controls that the object commands work on, by their names in the window.
struct ObjectCommandParts {
  TextField& KategorieEd;
  MultiLineText& Memo;
  ComboBox& ObjektCB;
  Button& neuObjBtn;
  Button& einfuegenBtn;
  Button& aendernBtn;
  Button& loeschenBtn;
  Button& speichernBtn;
  // The fields an object line is composed from and shown in, the coordinate panels among them.
  ObjectLineFields objectLineFields;
};

// Rebuilds the object selector from the line list: no text, no selection, the marker and one entry per line.
void ObjektlisteAufbauen(ComboBox& ObjektCB);

// "Neue Kategorie": an empty category with no name, counted as modified.
void newCategory(const ObjectCommandParts& form);
// "Neues Objekt": empty fields for an object to insert, with the decimal panel showing.
void newObject(const ObjectCommandParts& form);
// "Einfügen": appends `line`, composed from the fields, as the category's new last object.
void insertObject(const ObjectCommandParts& form, std::string line);
// "Ändern": replaces the selected object's line with `line`, composed from the fields.
void changeObject(const ObjectCommandParts& form, std::string line);
// "Löschen": removes the selected object and shows the first one.
void deleteObject(const ObjectCommandParts& form);
// The selector's text or entry changed: shows the chosen object and sets the buttons to go with it.
void objectChosen(const ObjectCommandParts& form);
