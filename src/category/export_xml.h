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

// Writes the lines as waypoints or placemarks (name, comment, position, address), UTF-8, replacing
// the file as saving a category file does. Lines whose coordinates are no valid position are left
// out; their objects' labels come back, for the user to be told.
std::vector<std::string> exportCategory(const LineList& lines, const std::string& categoryName, ExportKind kind,
                                        const std::filesystem::path& fileName);

// The text the user reads when objects were left out.
std::string exportReport(const std::vector<std::string>& leftOut);
