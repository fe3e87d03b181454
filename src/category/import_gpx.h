// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the points of a GPX file, version 1.0 or 1.1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "category/imported_object.h"

struct GpxPoints {
  std::vector<ImportedObject> points;
  std::size_t skippedRouteAndTrackPoints = 0;  // passed over because the file has waypoints
};

// The waypoints in file order; only when there are none, the route points and then the track points.
// Name, comment ("cmt"), position and the fields of our own extension element; "desc" as takeTexts
// places it. Fails with a German message as readXml does.
GpxPoints readGpx(std::string_view bytes, const std::string& fileName);
