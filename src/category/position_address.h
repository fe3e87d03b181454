// SPDX-License-Identifier: GPL-3.0-or-later
// Positions in the addresses people copy: geo URIs and the addresses of OpenStreetMap and Google Maps.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Longer numbers are no coordinate, in an address or in any other notation; the limit also keeps the
// conversion far from overflowing.
constexpr std::size_t kMaxNumberLength = 30;

// Latitude and longitude as the address writes them: signed decimal degrees with "." as mark.
struct AddressPosition {
  std::string latitude;
  std::string longitude;
};

// "geo:52.520008,13.404954" (an altitude and parameters may follow; other reference systems than
// WGS 84 are no position); on openstreetmap.org the marker "?mlat=…&mlon=…", else the map's centre
// "#map=17/52.52001/13.40495"; on Google Maps the pin "?q=…" or "?query=…", else the map's centre
// "/@52.520008,13.404954,17z". Nothing for any other text, any other site, or an address that names
// no position in one of these ways.
std::optional<AddressPosition> positionInAddress(std::string_view text);
