// SPDX-License-Identifier: GPL-3.0-or-later
// Combo boxes that a screen reader calls by their given names.
#pragma once

// Qt on Linux gives a combo box its current text as its accessible name and ignores the name set on it;
// from now on a combo box with an accessible name of its own is called by that name, its text being its
// value; one without keeps its text as name. Safe to call more than once.
void installAccessibleComboBoxes();
