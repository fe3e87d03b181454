// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the main window that its subjects below work on, made of the window's own controls.
#include "shell/window_parts.h"

#include "shell/form1.h"

// Gathers the main window's controls into the bundles that the category-file and object commands
// work on. Both functions keep nothing between calls and ask the form for its objectLineFields
// anew each time.
CategoryFileParts categoryFileParts(TForm1& f) {
  return {.application = f.application(),
          .OpenDialog = f.OpenDialog,
          .SaveDialog = f.SaveDialog,
          .KategorieEd = f.KategorieEd,
          .symbol = f.symbol,
          .Memo = f.Memo,
          .ObjektCB = f.ObjektCB,
          .neuObjBtn = f.neuObjBtn,
          .aendernBtn = f.aendernBtn,
          .speichernBtn = f.speichernBtn,
          .loeschenBtn = f.loeschenBtn,
          .importSource = f.importSource,
          .objectLineFields = f.objectLineFields(),
          .journal = f.journal};
}

// The object handlers build this afresh for each command. Designated initializers must follow the
// order in which ObjectCommandParts declares its members, or the code does not compile.
ObjectCommandParts objectCommandParts(TForm1& f) {
  return {.KategorieEd = f.KategorieEd,
          .Memo = f.Memo,
          .ObjektCB = f.ObjektCB,
          .neuObjBtn = f.neuObjBtn,
          .einfuegenBtn = f.einfuegenBtn,
          .aendernBtn = f.aendernBtn,
          .loeschenBtn = f.loeschenBtn,
          .speichernBtn = f.speichernBtn,
          .objectLineFields = f.objectLineFields()};
}
