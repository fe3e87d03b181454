// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the main window that its subjects below work on, made of the window's own controls.
#include "shell/window_parts.h"

#include "category/object_line.h"
#include "shell/form1.h"

CategoryFileParts categoryFileParts(TForm1& f) {
  return {.application = f.application(),
          .OpenDialog = f.OpenDialog,
          .SaveDialog = f.SaveDialog,
          .KategorieEd = f.KategorieEd,
          .symbol = f.symbol,
          .Memo = f.Memo,
          .ObjektCB = f.ObjektCB,
          .Standort1GB = f.Standort1GB,
          .RadioButton1 = f.RadioButton1,
          .Standort2GB = f.Standort2GB,
          .Standort3GB = f.Standort3GB,
          .neuObjBtn = f.neuObjBtn,
          .aendernBtn = f.aendernBtn,
          .speichernBtn = f.speichernBtn,
          .loeschenBtn = f.loeschenBtn,
          .importSource = f.importSource,
          .showLine = [&f](std::string_view line) { return ZeileAnzeigen(f, line); }};
}

ObjectCommandParts objectCommandParts(TForm1& f) {
  return {.KategorieEd = f.KategorieEd,
          .Memo = f.Memo,
          .ObjektCB = f.ObjektCB,
          .KommentarEd = f.KommentarEd,
          .Standort1GB = f.Standort1GB,
          .LGEd = f.LGEd,
          .laengeCB = f.laengeCB,
          .BGEd = f.BGEd,
          .breiteCB = f.breiteCB,
          .RadioButton1 = f.RadioButton1,
          .Standort2GB = f.Standort2GB,
          .lgGrdEd = f.lgGrdEd,
          .lgMinEd = f.lgMinEd,
          .lgSecEd = f.lgSecEd,
          .laenge1CB = f.laenge1CB,
          .brGrdEd = f.brGrdEd,
          .brminEd = f.brminEd,
          .brSecEd = f.brSecEd,
          .breite1CB = f.breite1CB,
          .Standort3GB = f.Standort3GB,
          .StrasseEd = f.StrasseEd,
          .NrEd = f.NrEd,
          .PLZEd = f.PLZEd,
          .OrtEd = f.OrtEd,
          .neuObjBtn = f.neuObjBtn,
          .einfuegenBtn = f.einfuegenBtn,
          .aendernBtn = f.aendernBtn,
          .loeschenBtn = f.loeschenBtn,
          .speichernBtn = f.speichernBtn,
          .showLine = [&f](std::string_view line) { return ZeileAnzeigen(f, line); }};
}
