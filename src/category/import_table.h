// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a table with a header line, as spreadsheets and GPSBabel's "unicsv" write it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "category/imported_object.h"

// Where the columns stand: found from the header line's names, in German or English.
struct TableLayout {
  char delimiter = ',';
  int name = -1;
  int comment = -1;
  int latitude = -1;
  int longitude = -1;
  int postcode = -1;
  int town = -1;
  int street = -1;
  int number = -1;
};

// The layout when the first line of `bytes` is a header naming a latitude and a longitude column,
// with "," or ";" or a tab between the names; nothing otherwise.
std::optional<TableLayout> tableLayoutOf(std::string_view bytes);

// One object per row after the header; rows with no text at all are left out. UTF-8 with or without
// a byte-order mark where the whole file is valid UTF-8, else Windows-1252 (the count of invalid bytes
// goes into the result); quoted fields; decimal point or decimal comma. A quote that is never closed
// fails with a German message naming `fileName`.
ImportedCategory importTable(std::string_view bytes, const TableLayout& layout, const std::string& fileName);
