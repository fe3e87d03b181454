// SPDX-License-Identifier: GPL-3.0-or-later
// The category symbol: enabling the square, choosing a picture and scaling it to 16 x 16.
#include "symbol/category_symbol.h"

#include "shell/form1.h"
#include "symbol/bmp_file.h"
#include "symbol/picture_file.h"
#include "symbol/symbol_scaling.h"

void TForm1::KategorieEdChange(Control&) { Panel1.setEnabled(!KategorieEd.text().empty()); }

// Choosing a symbol leaves the modified state alone: it reaches the disk with the next save.
void TForm1::symbolClick(Control&) {
  Symbol_laden.setFileName({});
  if (!Symbol_laden.execute()) return;
  QImage picture = loadPictureFile(Symbol_laden.fileName());
  symbol.setImage(std::move(picture));
  SymbolAnpassen(*this);
}

void SymbolAnpassen(TForm1& form) {
  QImage scaled = scaleToSymbol(form.symbol.image());
  if (scaled.isNull()) return;
  std::string file = encodeBmp24(scaled);
  form.symbol.setPicture(std::move(scaled), std::move(file));
}

void loadSymbolFile(TForm1& form, const std::filesystem::path& fileName) {
  std::string bytes = readPictureFile(fileName);
  BmpPicture picture = decodeBmp(bytes);
  form.symbol.setPicture(std::move(picture.image), std::move(bytes));
}
