// SPDX-License-Identifier: GPL-3.0-or-later
// The window's table of notations: each coordinate panel with its buttons, fields, selectors and conversions.
#include "category/coordinate_texts.h"
#include "category/notation_panels.h"
#include "category/object_line.h"
#include "shell/form1.h"

NotationPanels TForm1::notationPanels() {
  // Each panel's buttons in the order of the notations: decimal, degrees/minutes/seconds, decimal minutes.
  return NotationPanels({{
      {Notation::Decimal,
       &Standort1GB,
       {&RadioButton1, &RadioButton2, &RadioButton7},
       {&LGEd, nullptr, nullptr, &laengeCB},
       {&BGEd, nullptr, nullptr, &breiteCB},
       kDecimalConversions},
      {Notation::DegreesMinutesSeconds,
       &Standort2GB,
       {&RadioButton3, &RadioButton4, &RadioButton8},
       {&lgGrdEd, &lgMinEd, &lgSecEd, &laenge1CB},
       {&brGrdEd, &brminEd, &brSecEd, &breite1CB},
       kDmsConversions},
      {Notation::DegreesMinutes,
       &Standort3GB,
       {&RadioButton5, &RadioButton6, &RadioButton9},
       {&lg1GrdEd, &lg1MinEd, nullptr, &laenge2CB},
       {&br1GrdEd, &br1MinEd, nullptr, &breite2CB},
       kDmConversions},
  }});
}

ObjectLineFields TForm1::objectLineFields() {
  return {ObjektCB, KommentarEd, notationPanels(), PLZEd, OrtEd, StrasseEd, NrEd};
}
