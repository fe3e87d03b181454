// SPDX-License-Identifier: GPL-3.0-or-later
// Telling GPX, KML and tables from category files, and reading them.
#include "category/import_file.h"

#include <algorithm>

#include "category/import_gpx.h"
#include "category/import_kml.h"
#include "category/import_table.h"
#include "category/import_xml.h"
#include "category/number_text.h"
#include "category/object_line.h"
#include "text/failure.h"
#include "text/messages.h"

namespace {

// Far above any file of points a person keeps; what lies beyond is refused before any parsing, so
// that a single line of a gigabyte never reaches the readers.
constexpr std::size_t kMaxImportBytes = 64u << 20;

// The line of `bytes` that begins at `start`, without its line break; `next` is where the line after it begins.
std::string_view lineAt(std::string_view bytes, std::size_t start, std::size_t& next) {
  if (start >= bytes.size()) {
    next = bytes.size();
    return {};
  }
  const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
  if (bytes.substr(end).starts_with("\r\n")) {
    next = end + 2;
  } else {
    next = std::min(end + 1, bytes.size());
  }
  return bytes.substr(start, end - start);
}

// Numbers, as the number texts read them, where an object line holds its longitude and latitude.
bool hasNumberCoordinates(std::string_view line) {
  const auto fields = lineFields(line);
  return numberValue(fields[2]) && numberValue(fields[3]);
}

bool hasObjectLineFields(std::string_view line) { return std::count(line.begin(), line.end(), ',') == 7; }

// Where the first line of a table names its columns; nothing for a category file.
std::optional<TableLayout> headerLayout(std::string_view bytes, KindChoice choice) {
  std::size_t second = 0;
  const std::string_view first = lineAt(bytes, 0, second);
  if (hasNumberCoordinates(first)) return std::nullopt;
  std::optional<TableLayout> layout = tableLayoutOf(bytes);
  if (!layout || choice == KindChoice::Table) return layout;
  std::size_t third = 0;
  const bool onlyOneLine = second >= bytes.size();
  if (hasObjectLineFields(first) && (onlyOneLine || hasObjectLineFields(lineAt(bytes, second, third)))) {
    return std::nullopt;
  }
  return layout;
}

// Why a file of no other program's kind is refused under the filter chosen for it.
std::string_view refusalUnder(KindChoice choice) {
  if (choice == KindChoice::Gpx) return messages::kNotGpx;
  if (choice == KindChoice::Kml) return messages::kNotKml;
  return messages::kNoPositionColumns;
}

}  // namespace

std::optional<ImportedCategory> importedCategory(const std::string& fileName, std::string_view bytes,
                                                 KindChoice choice) {
  if (choice == KindChoice::CategoryFile) return std::nullopt;
  const QString root = xmlRootName(bytes);
  const bool gpx = root == u"gpx";
  const bool kml = root == u"kml";
  const std::optional<TableLayout> table = gpx || kml ? std::nullopt : headerLayout(bytes, choice);
  if (!gpx && !kml && !table) {
    if (choice == KindChoice::ByContent) return std::nullopt;
    throw Failure(fillMessage(refusalUnder(choice), fileName));
  }
  if (bytes.size() > kMaxImportBytes) throw Failure(fillMessage(messages::kTooLargeToImport, fileName));

  if (gpx) {
    GpxPoints points = readGpx(bytes, fileName);
    ImportedCategory category = categoryOf(points.points);
    category.skippedRouteAndTrackPoints = points.skippedRouteAndTrackPoints;
    return category;
  }
  if (table) {
    ImportedCategory category = importTable(bytes, *table, fileName);
    category.readAsTable = true;
    return category;
  }
  const KmlPlacemarks placemarks = readKml(bytes, fileName);
  ImportedCategory category = categoryOf(placemarks.points);
  category.skippedWithoutPoint = placemarks.withoutPoint;
  return category;
}

bool looksLikeTable(std::string_view bytes) { return headerLayout(bytes, KindChoice::ByContent).has_value(); }

bool isOtherProgramsFile(std::string_view head) {
  return !xmlRootName(head).isEmpty() || headerLayout(head, KindChoice::ByContent).has_value();
}
