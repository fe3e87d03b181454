// SPDX-License-Identifier: GPL-3.0-or-later
// The category symbol's routines beside the main window: scaling it and reading a symbol file.
#pragma once

#include <filesystem>

class TForm1;

// Replaces the symbol's picture with its 16 x 16 version, kept as a 24-bit BMP file.
void SymbolAnpassen(TForm1& form);

// Reads a symbol file as a BMP file and makes it the symbol as it is: not scaled, and its bytes kept
// so that saving writes them back unchanged. A failure leaves the symbol as it was.
void loadSymbolFile(TForm1& form, const std::filesystem::path& fileName);
