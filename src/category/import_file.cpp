// Telling GPX, KML and tables from category files, and reading them.
#include "category/import_file.h"

#include "category/import_gpx.h"
#include "category/import_kml.h"
#include "category/import_table.h"
#include "category/import_xml.h"
#include "text/failure.h"
#include "text/messages.h"

namespace {

// Far above any file of points a person keeps; what lies beyond is refused before any parsing, so
// that a single line of a gigabyte never reaches the readers.
constexpr std::size_t kMaxImportBytes = 64u << 20;

}  // namespace

std::optional<ImportedCategory> importedCategory(const std::string& fileName, std::string_view bytes) {
  const QString root = xmlRootName(bytes);
  const bool gpx = root == u"gpx";
  const bool kml = root == u"kml";
  const std::optional<TableLayout> table = gpx || kml ? std::nullopt : tableLayoutOf(bytes);
  if (!gpx && !kml && !table) return std::nullopt;
  if (bytes.size() > kMaxImportBytes) throw Failure(fillMessage(messages::kTooLargeToImport, fileName));

  if (gpx) return categoryOf(readGpx(bytes, fileName));
  if (table) return importTable(bytes, *table, fileName);
  const KmlPlacemarks placemarks = readKml(bytes, fileName);
  ImportedCategory category = categoryOf(placemarks.points);
  category.skippedWithoutPoint = placemarks.withoutPoint;
  return category;
}
