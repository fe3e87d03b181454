// Opening another program's file as a category: GPX, KML or a table, told apart by the content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "category/imported_object.h"

// The category read from a GPX file (root element "gpx"), a KML file (root element "kml") or a table
// whose first line names a latitude and a longitude column, whatever the file's name; nothing for
// any other content, which is a category file. Fails with a German message naming `fileName` when
// such a file is too large to import or cannot be read.
std::optional<ImportedCategory> importedCategory(const std::string& fileName, std::string_view bytes);
