// SPDX-License-Identifier: GPL-3.0-or-later
// The category symbol: choosing a picture and scaling it to 16 x 16, reading a symbol file.
#include "symbol/category_symbol.h"

#include "controls/buttons.h"
#include "controls/file_dialog.h"
#include "symbol/bmp_file.h"
#include "symbol/picture_file.h"
#include "symbol/symbol_scaling.h"

// Choosing a symbol leaves the modified state alone: it reaches the disk with the next save.
void chooseSymbol(FileDialog& dialog, Picture& symbol) {
  dialog.setFileName({});
  if (!dialog.execute()) return;
  QImage picture = loadPictureFile(dialog.fileName());
  symbol.setImage(std::move(picture));
  SymbolAnpassen(symbol);
}

void SymbolAnpassen(Picture& symbol) {
  QImage scaled = scaleToSymbol(symbol.image());
  if (scaled.isNull()) return;
  std::string file = encodeBmp24(scaled);
  symbol.setPicture(std::move(scaled), std::move(file));
}

void loadSymbolFile(Picture& symbol, const std::filesystem::path& fileName) {
  std::string bytes = readPictureFile(fileName);
  BmpPicture picture = decodeBmp(bytes);
  symbol.setPicture(std::move(picture.image), std::move(bytes));
}
