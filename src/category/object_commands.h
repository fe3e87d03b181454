// SPDX-License-Identifier: GPL-3.0-or-later
// Routines the object commands share with opening a category.
#pragma once

class TForm1;

// Rebuilds the object selector from the line list: no text, no selection, the marker and one entry per line.
void ObjektlisteAufbauen(TForm1& form);
