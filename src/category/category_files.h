// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving a category: the category file and the symbol file beside it.
#pragma once

#include <filesystem>

class TForm1;

// Opens the category file that OpenDialog names, as "Öffnen" does once its dialog is confirmed: the
// whole file is read before the window changes, so a file that cannot be read changes nothing.
void KategorieOeffnen(TForm1& form);

// Opens a category file named when the program starts (a full path), as if it had been confirmed in
// OpenDialog; runs as one window event, so a failure is shown by the failure report.
void StartdateiOeffnen(TForm1& form, const std::filesystem::path& fileName);

// Asks for the category file's name, proposing the category name, and writes the line list to it and
// the category symbol to "<category name>.bmp" in that folder. Cancelling writes nothing.
void KategorieSpeichern(TForm1& form);
