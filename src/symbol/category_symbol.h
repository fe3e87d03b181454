// SPDX-License-Identifier: GPL-3.0-or-later
// The category symbol: choosing a picture for it, scaling it to 16 x 16 and reading a symbol file.
#pragma once

#include <filesystem>

class FileDialog;
class Picture;

// Lets the user choose a picture in `dialog` and makes it the symbol, scaled; cancelling changes nothing.
void chooseSymbol(FileDialog& dialog, Picture& symbol);

// Replaces the symbol's picture with its 16 x 16 version, kept as a 24-bit BMP file.
void SymbolAnpassen(Picture& symbol);

// Reads a symbol file as a BMP file and makes it the symbol as it is: not scaled, and its bytes kept
// so that saving writes them back unchanged. A failure leaves the symbol as it was.
void loadSymbolFile(Picture& symbol, const std::filesystem::path& fileName);
