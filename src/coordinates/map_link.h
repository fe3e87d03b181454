// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the position of the coordinate panel on a web map.
#pragma once

#include <optional>
#include <string>

class NotationPanels;

// The OpenStreetMap page centred on a position, with a marker on it; the texts are signed decimal
// degrees, negative for south and west.
std::string mapAddress(const std::string& latitude, const std::string& longitude);

// The page of the showing panel's position; nothing while a field it needs is empty or holds no
// number, or a coordinate lies beyond its range.
std::optional<std::string> shownPositionAddress(const NotationPanels& panels);
