// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the placemarks of a KML 2.2 file.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "category/imported_object.h"

struct KmlPlacemarks {
  std::vector<ImportedObject> points;
  std::size_t withoutPoint = 0;  // placemarks of a line or an area
};

// Every placemark with a point, in document order, inside folders too: name, description (markup
// removed), address (split where it has the usual German shape) and the point's "lon,lat[,alt]".
// Fails with a German message as readXml does.
KmlPlacemarks readKml(std::string_view bytes, const std::string& fileName);

// The text of an HTML description: tags dropped (those that break a line give a blank), the common
// character references resolved, white space collapsed as a browser shows it.
QString plainTextOf(const QString& html);
