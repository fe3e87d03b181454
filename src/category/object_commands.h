// SPDX-License-Identifier: GPL-3.0-or-later
// The object commands: new category, new object, insert, change, delete, and the selector's change.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Button;
class ComboBox;
class GroupBox;
class MultiLineText;
class RadioButton;
class TextField;

// The window's controls that the object commands work on, by their names in the window.
struct ObjectCommandParts {
  TextField& KategorieEd;
  MultiLineText& Memo;
  ComboBox& ObjektCB;
  TextField& KommentarEd;
  // Decimal panel.
  GroupBox& Standort1GB;
  TextField& LGEd;
  ComboBox& laengeCB;
  TextField& BGEd;
  ComboBox& breiteCB;
  RadioButton& RadioButton1;
  // Degrees, minutes and seconds panel.
  GroupBox& Standort2GB;
  TextField& lgGrdEd;
  TextField& lgMinEd;
  TextField& lgSecEd;
  ComboBox& laenge1CB;
  TextField& brGrdEd;
  TextField& brminEd;
  TextField& brSecEd;
  ComboBox& breite1CB;
  // Degrees and decimal minutes panel.
  GroupBox& Standort3GB;
  // Address panel.
  TextField& StrasseEd;
  TextField& NrEd;
  TextField& PLZEd;
  TextField& OrtEd;
  Button& neuObjBtn;
  Button& einfuegenBtn;
  Button& aendernBtn;
  Button& loeschenBtn;
  Button& speichernBtn;
  // Shows a line in the object's fields (decimal panel) and gives back its name.
  std::function<std::string(std::string_view)> showLine;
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
