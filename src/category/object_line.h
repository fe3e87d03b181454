// SPDX-License-Identifier: GPL-3.0-or-later
// The object line: eight fields joined by ",", composed from the window's fields and shown in them.
#pragma once

#include <array>
#include <string>
#include <string_view>

class TForm1;

// A line's name: its text before the first comma (the empty text for a line without one).
std::string_view lineName(std::string_view line);

// The eight fields of a line, split from the left as ZeileAnzeigen shows them: a field without a
// comma after it is empty, and the last one takes the rest of the line, commas included.
std::array<std::string_view, 8> lineFields(std::string_view line);

// Composes the object line from the window's fields, taking the coordinates from the showing panel.
std::string ZeileBilden(TForm1& form);

// Shows a line in the window's fields (decimal panel) and gives back its name.
std::string ZeileAnzeigen(TForm1& form, std::string_view line);
