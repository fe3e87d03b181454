// SPDX-License-Identifier: GPL-3.0-or-later
// "Auf Karte zeigen": the position of the showing panel as an OpenStreetMap address.
#include "coordinates/map_link.h"

#include <cmath>
#include <optional>

#include "category/notation_panels.h"
#include "category/number_text.h"
#include "controls/combo_box.h"
#include "controls/text_field.h"

namespace {

// Close enough to see the street, as a web map shows a place someone links to.
constexpr int kZoom = 15;

// Decimal degrees of one coordinate, or nothing while a field it needs is empty or holds no number.
std::optional<std::string> degreesOf(const NotationPanel& panel, const CoordinateFields& fields, long double limit) {
  for (const TextField* field : {fields.degrees, fields.minutes, fields.seconds}) {
    if (field != nullptr && !readPlainDecimal(field->text())) return std::nullopt;
  }
  // As written, blanks aside, with a digit on either side of the mark: ".5" is "0.5".
  std::string text = panel.conversions.toDecimal(textsOf(fields));
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.starts_with('.')) text = "0" + text;
  if (text.ends_with('.')) text.pop_back();
  const long double value = *readPlainDecimal(text);
  if (text.starts_with('-') || text.starts_with('+') || value > limit) return std::nullopt;
  return isFar(*fields.hemisphere) ? "-" + text : text;
}

}  // namespace

std::string mapAddress(const std::string& latitude, const std::string& longitude) {
  return "https://www.openstreetmap.org/?mlat=" + latitude + "&mlon=" + longitude + "#map=" + std::to_string(kZoom) +
         "/" + latitude + "/" + longitude;
}

std::optional<std::string> shownPositionAddress(const NotationPanels& panels) {
  const NotationPanel& shown = panels.showingPanel();
  const std::optional<std::string> latitude = degreesOf(shown, shown.latitude, 90);
  const std::optional<std::string> longitude = degreesOf(shown, shown.longitude, 180);
  if (!latitude || !longitude) return std::nullopt;
  return mapAddress(*latitude, *longitude);
}
