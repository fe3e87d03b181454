// SPDX-License-Identifier: GPL-3.0-or-later
// Converting a file without a window: read as "Öffnen" reads it, written as "Speichern" writes it.
#pragma once

#include <QString>

// Reads `source` as "Öffnen" would with the kind told by the content (a category file with its
// symbol, GPX, KML or a table) and writes it to `target` as "Speichern" would (GPX or KML by the
// extension, else a category file with its symbol beside it). Needs no display. The import report
// goes to standard error; 0 on success, 1 with the German failure text on standard error when
// reading or writing fails or `target` is a file other than a category file, which is not replaced.
int convertWithoutWindow(const QString& source, const QString& target);
