// SPDX-License-Identifier: GPL-3.0-or-later
// How messages name objects: the name in quotes, or the object's place where it has no name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// „Name“, or "Objekt 5 (ohne Namen)" (number counted from 1). Windows-1252.
std::string objectLabel(std::string_view name, std::size_t number);

// Appends an empty line, the heading (Windows-1252) and one label per line; past twenty labels the rest
// are counted, so that the message box stays on the screen.
void appendLabelList(std::string& message, std::string_view heading, const std::vector<std::string>& labels);
