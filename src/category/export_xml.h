// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a category as GPX 1.1 or KML 2.2, for other programs to read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class LineList;

enum class ExportKind { Gpx, Kml };

// GPX for a name ending in ".gpx", KML for ".kml" (in any letter case); nothing for any other name.
std::optional<ExportKind> exportKindOf(const std::filesystem::path& fileName);

// What an export did to the category's objects beyond writing them: their labels, for the user to be told.
struct ExportOutcome {
  std::vector<std::string> leftOut;               // no valid position
  std::vector<std::string> withReplacedControls;  // the category's name too, as "Kategorie „...“"

  bool anythingToTell() const { return !leftOut.empty() || !withReplacedControls.empty(); }
};

// Writes the lines as waypoints or placemarks (name, comment, position, address), UTF-8, replacing
// the file as saving a category file does. Lines whose coordinates are no valid position are left
// out. Control characters other than the tab, which XML cannot hold, are written as blanks.
ExportOutcome exportCategory(const LineList& lines, const std::string& categoryName, ExportKind kind,
                             const std::filesystem::path& fileName);

// The text the user reads when objects were left out or changed.
std::string exportReport(const ExportOutcome& outcome);
