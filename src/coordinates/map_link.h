// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the position of the coordinate panel on a web map.
#pragma once

#include <string>

// The OpenStreetMap page centred on a position, with a marker on it; the texts are signed decimal
// degrees, negative for south and west.
std::string mapAddress(const std::string& latitude, const std::string& longitude);
