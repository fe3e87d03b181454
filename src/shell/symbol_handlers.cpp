// SPDX-License-Identifier: GPL-3.0-or-later
// The window's symbol handlers: the symbol's frame follows the category name, a click chooses a picture.
#include "shell/form1.h"
#include "symbol/category_symbol.h"

// A symbol belongs to a named category: without a name there is no file to name it after.
void TForm1::KategorieEdChange(Control&) { Panel1.setEnabled(!KategorieEd.text().empty()); }

void TForm1::symbolClick(Control&) { chooseSymbol(Symbol_laden, symbol); }
