// SPDX-License-Identifier: GPL-3.0-or-later
// Opening another program's file as a category, its kind told by the content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "category/file_kinds.h"
#include "category/imported_object.h"

// The category read from a file that one of other programs' kinds claims by its content (GPX, KML, a
// table: see the table of file kinds), whatever the file's name; nothing for a category file.
// `chosen`: the kind whose filter the user chose, nothing where the content decides (the filter of all
// supported files, a file named on the command line). Under the category file's own filter the file is
// read as a category file, whatever it holds; under the filter of another program's kind the content
// decides among those kinds, and a file of none of them is refused, never read as a category file.
// Fails with a German message naming `fileName` when another program's file is too large to import or
// cannot be read, and when a filter of another program's kind was chosen for a file of none of them.
std::optional<ImportedCategory> importedCategory(const std::string& fileName, std::string_view bytes,
                                                 std::optional<FileKind> chosen);

// Whether a file beginning with `head` would be read as another program's file where the content
// decides: GPX, KML, any other XML, or a table.
bool isOtherProgramsFile(std::string_view head);

// Whether the content would make a table of a file where it decides: what a category file read under
// its own filter is told about when it is a spreadsheet's.
bool looksLikeTable(std::string_view bytes);
