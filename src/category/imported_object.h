// A point read from another program's file, and how the points become the object lines of a category.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Position {
  long double latitude = 0;
  long double longitude = 0;
};

// Texts as the file had them, in Unicode; the position only where the file gave a valid one.
struct ImportedObject {
  QString name;
  QString comment;
  std::optional<Position> position;
  QString postcode;
  QString town;
  QString street;
  QString number;
};

// The object lines of the points read, and what the user is told about them afterwards.
struct ImportedCategory {
  std::string text;  // the lines, each ended by CR LF, as a category file holds them
  std::size_t count = 0;
  std::vector<std::string> withReplacedCharacters;  // the objects' labels, Windows-1252
  std::vector<std::string> withoutPosition;
  std::size_t skippedWithoutPoint = 0;  // KML placemarks of lines or areas, which have no one position
  bool readAsTable = false;             // the first line was taken for the column names of a table
};

// A position from two decimal texts; nothing when either is no number or lies outside the globe.
std::optional<Position> positionOf(const QString& latitude, const QString& longitude);

// Splits an address of the usual German shape, "Bodestraße 1, 10178 Berlin" (also without number or
// without street, "10178 Berlin"; a trailing ", Deutschland" allowed), into street, number, postcode
// and town; any other text goes whole into the street.
void setAddress(ImportedObject& object, const QString& address);

// The lines as "Einfügen" would compose them from the decimal panel: commas turned into ";", the
// coordinates as decimal-degree texts with "-" for west and south. Characters that Windows-1252
// cannot hold become "?" and the object is named in the result.
ImportedCategory categoryOf(const std::vector<ImportedObject>& objects);

// The text the user reads after an import.
std::string importReport(const ImportedCategory& category);
