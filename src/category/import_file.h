// SPDX-License-Identifier: GPL-3.0-or-later
// Opening another program's file as a category: GPX, KML or a table, told apart by the content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "category/imported_object.h"

// What the user's way of asking for a file says of its kind.
enum class KindChoice {
  // The category file's own filter: the file is read as a category file, whatever it holds.
  CategoryFile,
  // The filters of other programs' files: the content decides among GPX, KML and tables, and a file
  // that is none of them is refused, never read as a category file. Under the table filter a header
  // line is taken as one also in a file shaped like a category file.
  Gpx,
  Kml,
  Table,
  // The filter of all supported files, or a file named on the command line: the content decides, and
  // a file of no other program's kind is a category file.
  ByContent,
};

// The category read from a GPX file (root element "gpx"), a KML file (root element "kml") or a table
// whose first line names a latitude and a longitude column, whatever the file's name; nothing for a
// category file. A first line whose third and fourth fields are numbers is an object line, never a
// header. Where the content decides, a file whose first two lines both have the eight fields of an
// object line is a category file too: a category is never taken apart as a table on a guess. Fails
// with a German message naming `fileName` when another program's file is too large to import or
// cannot be read, and when a filter of another program's kind was chosen for a file of none of them
// (under the table filter: one whose first line names no latitude and longitude column).
std::optional<ImportedCategory> importedCategory(const std::string& fileName, std::string_view bytes,
                                                 KindChoice choice);

// Whether a file beginning with `head` would be read as another program's file where the content
// decides: GPX, KML, any other XML, or a table.
bool isOtherProgramsFile(std::string_view head);

// Whether the content would make a table of a file where it decides: what a category file read under
// its own filter is told about when it is a spreadsheet's.
bool looksLikeTable(std::string_view bytes);
