// SPDX-License-Identifier: GPL-3.0-or-later
// Realistic category files of any size for benchmarks: object lines of about 87 bytes with their CR LF.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Object line number `index` (from 0): a name with umlauts (Windows-1252 bytes), a comment, longitude and
// latitude with five decimals (a few west), postcode, town, street and house number. The same index always
// gives the same line, and the names repeat only rarely.
std::string generatedObjectLine(std::size_t index);

// Hands the lines 0 .. count-1 to `sink` one at a time, without their breaks.
void generateObjectLines(std::size_t count, const std::function<void(std::string_view line)>& sink);

// The text of a category file of `count` lines: CR LF after every line.
std::string generatedCategoryText(std::size_t count);
