// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a position or a coordinate into a field of a coordinate panel.
#pragma once

#include <string>

class NotationPanels;
class TextField;

// A position or a coordinate read from the pasted text fills the field's panel in its notation, and
// `handled` is set; a number of degrees with a decimal comma in a decimal field is pasted with a point
// instead; any other text is left to be pasted as it is.
void pasteIntoCoordinateField(const NotationPanels& panels, const TextField& field, std::string& text, bool& handled);
