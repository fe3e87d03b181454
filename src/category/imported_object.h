// SPDX-License-Identifier: GPL-3.0-or-later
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
  bool descriptionAppended = false;  // the file's description stands behind the comment
};

// The fields a Pinwerk export keeps in an element of its own beside the readable ones.
struct OwnFields {
  bool present = false;
  bool hasComment = false;
  QString comment;
  QString postcode;
  QString town;
  QString street;
  QString number;
};

// The object lines of the points read, and what the user is told about them afterwards.
struct ImportedCategory {
  std::string text;  // the lines, each ended by CR LF, as a category file holds them
  std::size_t count = 0;
  // The objects' labels, Windows-1252: the name as the file held it, or the object's place and its new
  // name where that name held characters Windows-1252 cannot show.
  std::vector<std::string> withReplacedCharacters;
  std::vector<std::string> withReplacedCommas;
  std::vector<std::string> withoutPosition;
  std::vector<std::string> withAppendedDescription;
  std::size_t undecodableBytes = 0;            // of a file read as Windows-1252 because it is no valid UTF-8
  std::size_t skippedWithoutPoint = 0;         // KML placemarks of lines or areas, which have no one position
  std::size_t skippedRouteAndTrackPoints = 0;  // GPX route and track points beside waypoints
  bool readAsTable = false;                    // the first line was taken for the column names of a table
};

// A position from two decimal texts; nothing when either is no number or lies outside the globe.
std::optional<Position> positionOf(const QString& latitude, const QString& longitude);

// Splits an address of the usual German shape, "Bodestraße 1, 10178 Berlin" (also without number or
// without street, "10178 Berlin"; a trailing ", Deutschland" allowed), into street, number, postcode
// and town; any other text goes whole into the street.
void setAddress(ImportedObject& object, const QString& address);

// The readable address as an export writes it: "Strasse Nr, PLZ Ort", as far as the fields hold it.
QString addressText(const QString& street, const QString& number, const QString& postcode, const QString& town);

// Keeps a file's description that repeats neither the object's comment nor its address: as the comment
// where there is none, else behind it after "; ".
void appendDescription(ImportedObject& object, const QString& description);

// Gives a point read from a file its comment and address. Fields of our own come first, and a comment
// or description that another program changed is kept behind them; without them a description of the
// shape of a German address is the address, and any other one is kept as appendDescription keeps it.
void takeTexts(ImportedObject& object, const OwnFields& own, const QString& comment, const QString& description);

// The bytes that belong to no valid UTF-8 sequence (overlong forms and surrogates among them): how
// many, and where the first stands.
struct Utf8Flaws {
  std::size_t count = 0;
  std::size_t first = 0;
};
Utf8Flaws utf8Flaws(std::string_view bytes);

// The lines as "Einfügen" would compose them from the decimal panel: commas turned into ";", the
// coordinates as decimal-degree texts with "-" for west and south. Characters that Windows-1252
// cannot hold become "?"; the object is named in the result for these and for its commas. Texts are put into composed
// form first, and only runs of white space that hold a line break or another control character become one blank.
ImportedCategory categoryOf(const std::vector<ImportedObject>& objects);

// The text the user reads after an import.
std::string importReport(const ImportedCategory& category);
