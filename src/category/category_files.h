// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving a category: the category file and the symbol file beside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "category/object_line.h"
#include "category/recovery_journal.h"

class Application;
class Button;
class ComboBox;
class FileDialog;
class MultiLineText;
class Picture;
class TextField;

// The window's controls that opening and saving work on, by their names in the window.
struct CategoryFileParts {
  Application& application;
  FileDialog& OpenDialog;
  FileDialog& SaveDialog;
  TextField& KategorieEd;
  Picture& symbol;
  MultiLineText& Memo;
  ComboBox& ObjektCB;
  Button& neuObjBtn;
  Button& aendernBtn;
  Button& speichernBtn;
  Button& loeschenBtn;
  // The file the category was last imported from; empty after opening a category file. Saving
  // asks before it replaces that file.
  std::filesystem::path& importSource;
  // The fields an object line is composed from and shown in.
  ObjectLineFields objectLineFields;
  // Its copy of an opened text waits while a save writes.
  RecoveryJournal& journal;
};

// Opens the category file that OpenDialog names, as "Öffnen" does once its dialog is confirmed: the
// whole file is read before the window changes, so a file that cannot be read changes nothing.
void KategorieOeffnen(const CategoryFileParts& form);

// Opens a category file named when the program starts (a full path), as if it had been confirmed in
// OpenDialog; runs as one window event, so a failure is shown by the failure report.
void StartdateiOeffnen(const CategoryFileParts& form, const std::filesystem::path& fileName);

// Asks for the category file's name, proposing the category name, and writes the line list to it and
// the category symbol to "<category name>.bmp" in that folder. Cancelling writes nothing. False when
// the user stopped the writing itself with "Abbrechen": the category stays modified and unsaved.
bool KategorieSpeichern(const CategoryFileParts& form);
