// SPDX-License-Identifier: GPL-3.0-or-later
// The object line: eight fields joined by ",", composed from the window's fields and shown in them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "category/notation_panels.h"

class ComboBox;
class TextField;

// The window's fields an object line is composed from and shown in.
struct ObjectLineFields {
  ComboBox& name;
  TextField& comment;
  NotationPanels panels;
  TextField& postcode;
  TextField& town;
  TextField& street;
  TextField& number;
};

// A line's name: its text before the first comma (the empty text for a line without one).
std::string_view lineName(std::string_view line);

// The eight fields of a line, split from the left as ZeileAnzeigen shows them: a field without a
// comma after it is empty, and the last one takes the rest of the line, commas included.
std::array<std::string_view, 8> lineFields(std::string_view line);

// Composes the object line from the window's fields, taking the coordinates from the showing panel.
std::string ZeileBilden(const ObjectLineFields& fields);

// Shows a line in the window's fields (decimal panel) and gives back its name.
std::string ZeileAnzeigen(const ObjectLineFields& fields, std::string_view line);
