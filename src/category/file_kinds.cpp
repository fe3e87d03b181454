// SPDX-License-Identifier: GPL-3.0-or-later
// The table of file kinds, their content tests and how their readers make a category.
#include "category/file_kinds.h"

#include <QString>
#include <algorithm>
#include <array>

#include "category/import_gpx.h"
#include "category/import_kml.h"
#include "category/import_table.h"
#include "category/import_xml.h"
#include "category/number_text.h"
#include "category/object_line.h"
#include "text/messages.h"

namespace {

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

// Where the first line of a table names its columns; nothing for a category file. A first line whose
// third and fourth fields are numbers is an object line, never a header. Unless the table's own filter
// was chosen, a file whose first two lines both have the eight fields of an object line is a category
// file too: a category is never taken apart as a table on a guess.
std::optional<TableLayout> headerLayout(std::string_view bytes, bool chosen) {
  std::size_t second = 0;
  const std::string_view first = lineAt(bytes, 0, second);
  if (hasNumberCoordinates(first)) return std::nullopt;
  std::optional<TableLayout> layout = tableLayoutOf(bytes);
  if (!layout || chosen) return layout;
  std::size_t third = 0;
  const bool onlyOneLine = second >= bytes.size();
  if (hasObjectLineFields(first) && (onlyOneLine || hasObjectLineFields(lineAt(bytes, second, third)))) {
    return std::nullopt;
  }
  return layout;
}

bool showsGpx(std::string_view head, bool) { return xmlRootName(head) == u"gpx"; }

ImportedCategory readGpxCategory(std::string_view bytes, const std::string& fileName, bool) {
  const GpxPoints points = readGpx(bytes, fileName);
  ImportedCategory category = categoryOf(points.points);
  category.skippedRouteAndTrackPoints = points.skippedRouteAndTrackPoints;
  return category;
}

bool showsKml(std::string_view head, bool) { return xmlRootName(head) == u"kml"; }

ImportedCategory readKmlCategory(std::string_view bytes, const std::string& fileName, bool) {
  const KmlPlacemarks placemarks = readKml(bytes, fileName);
  ImportedCategory category = categoryOf(placemarks.points);
  category.skippedWithoutPoint = placemarks.withoutPoint;
  return category;
}

bool showsTable(std::string_view head, bool chosen) { return headerLayout(head, chosen).has_value(); }

ImportedCategory readTableCategory(std::string_view bytes, const std::string& fileName, bool chosen) {
  ImportedCategory category = importTable(bytes, *headerLayout(bytes, chosen), fileName);
  category.readAsTable = true;
  return category;
}

constexpr std::array kRows = {
    FileKindRow{FileKind::CategoryFile, messages::kCategoryFileFilterName, "*.csv", "text/csv", nullptr, nullptr, {}},
    FileKindRow{FileKind::Gpx, messages::kGpxFilterName, "*.gpx", "application/gpx+xml", showsGpx, readGpxCategory,
                messages::kNotGpx},
    FileKindRow{FileKind::Kml, messages::kKmlFilterName, "*.kml", "application/vnd.google-earth.kml+xml", showsKml,
                readKmlCategory, messages::kNotKml},
    FileKindRow{FileKind::Table, messages::kTableFilterName, "*.csv;*.txt", "text/csv", showsTable, readTableCategory,
                messages::kNoPositionColumns},
};

constexpr bool rowsStandAtTheirKind() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (filterOf(kRows[i].kind) != i) return false;
  }
  return true;
}
static_assert(rowsStandAtTheirKind(), "each row stands at the place its kind names");

// The parts of "a;b;c".
std::vector<std::string_view> listed(std::string_view list) {
  std::vector<std::string_view> parts;
  while (!list.empty()) {
    const std::size_t semicolon = std::min(list.find(';'), list.size());
    parts.push_back(list.substr(0, semicolon));
    list.remove_prefix(std::min(semicolon + 1, list.size()));
  }
  return parts;
}

// Every kind's patterns once. A kind's new patterns stand right after one it shares with a kind before
// it, so that the table's "*.txt" follows the category file's "*.csv".
std::vector<std::string_view> allPatterns() {
  std::vector<std::string_view> all;
  for (const FileKindRow& row : kRows) {
    auto at = all.end();
    for (const std::string_view pattern : listed(row.patterns)) {
      const auto found = std::find(all.begin(), all.end(), pattern);
      at = found != all.end() ? found + 1 : all.insert(at, pattern) + 1;
    }
  }
  return all;
}

std::string joined(const std::vector<std::string_view>& parts) {
  std::string list;
  for (const std::string_view part : parts) list.append(list.empty() ? "" : ";").append(part);
  return list;
}

}  // namespace

std::span<const FileKindRow> fileKindRows() { return kRows; }

const FileKindRow& rowOf(FileKind kind) { return kRows[filterOf(kind)]; }

std::size_t allSupportedFilter() { return kRows.size(); }

std::optional<FileKind> kindOfFilter(std::optional<std::size_t> filter) {
  if (!filter || *filter >= kRows.size()) return std::nullopt;
  return kRows[*filter].kind;
}

const FileKindRow* otherProgramsKindOf(std::string_view head, std::optional<FileKind> chosen) {
  for (const FileKindRow& row : kRows) {
    if (row.shows && row.shows(head, row.kind == chosen)) return &row;
  }
  return nullptr;
}

std::string openDialogFilter() {
  std::string filter;
  for (const FileKindRow& row : kRows) filter.append(row.caption).append("|").append(row.patterns).append("|");
  return filter.append(messages::kAllSupportedFilterName).append("|").append(joined(allPatterns()));
}

std::vector<std::string_view> mimeTypes() {
  std::vector<std::string_view> types;
  for (const FileKindRow& row : kRows) {
    for (const std::string_view type : listed(row.mimeTypes)) {
      if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
  }
  return types;
}
