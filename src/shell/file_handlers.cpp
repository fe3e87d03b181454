// SPDX-License-Identifier: GPL-3.0-or-later
// The window's file handlers: "Öffnen", "Speichern", Ctrl+Shift+S and closing with unsaved changes.
#include "category/category_files.h"
#include "shell/form1.h"
#include "shell/window_parts.h"

void TForm1::ladenBtnClick(Control&) {
  OpenDialog.setFileName({});
  if (!OpenDialog.execute()) return;
  KategorieOeffnen(categoryFileParts(*this));
}

void TForm1::speichernBtnClick(Control&) { KategorieSpeichern(categoryFileParts(*this)); }

void TForm1::SpeichernUnterShortcut(Control&) { KategorieSpeichern(categoryFileParts(*this)); }

// The window closes whatever the user answers in the save dialog; a failing save keeps it open, and so
// does "Abbrechen" while the file is written, which asks to keep the work rather than to drop it.
void TForm1::FormCloseQuery(Control&, bool& CanClose) {
  if (speichernBtn.enabled() && !KategorieSpeichern(categoryFileParts(*this))) CanClose = false;
}
