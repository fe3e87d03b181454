// SPDX-License-Identifier: GPL-3.0-or-later
// "Auf Karte zeigen": the position of the showing panel as an OpenStreetMap address.
#include "coordinates/map_link.h"

#include <cmath>
#include <optional>

#include "category/coordinate_texts.h"
#include "category/number_text.h"
#include "controls/application.h"
#include "controls/platform_services.h"
#include "shell/form1.h"

namespace {

// Close enough to see the street, as a web map shows a place someone links to.
constexpr int kZoom = 15;

struct MapPosition {
  std::string latitude;
  std::string longitude;
};

// Decimal degrees of one axis, or nothing while a field it needs is empty or holds no number.
std::optional<std::string> degreesOf(const TextField* degrees, const TextField* minutes, const TextField* seconds,
                                     bool far, long double limit) {
  std::string text;
  for (const TextField* field : {degrees, minutes, seconds}) {
    if (field != nullptr && !readPlainDecimal(field->text())) return std::nullopt;
  }
  if (seconds != nullptr) {
    text = dmsDecimalText(*degrees, *minutes, *seconds);
  } else if (minutes != nullptr) {
    text = dmDecimalText(*degrees, *minutes);
  } else {
    // As typed, blanks aside, with a digit on either side of the mark: ".5" is "0.5".
    text = degrees->text();
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.starts_with('.')) text = "0" + text;
    if (text.ends_with('.')) text.pop_back();
  }
  const long double value = *readPlainDecimal(text);
  if (text.starts_with('-') || text.starts_with('+') || value > limit) return std::nullopt;
  return far ? "-" + text : text;
}

std::optional<MapPosition> shownPosition(TForm1& f) {
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  if (f.Standort1GB.visible()) {
    latitude = degreesOf(&f.BGEd, nullptr, nullptr, f.breiteCB.text() == "S", 90);
    longitude = degreesOf(&f.LGEd, nullptr, nullptr, f.laengeCB.text() == "W", 180);
  } else if (f.Standort2GB.visible()) {
    latitude = degreesOf(&f.brGrdEd, &f.brminEd, &f.brSecEd, f.breite1CB.text() == "S", 90);
    longitude = degreesOf(&f.lgGrdEd, &f.lgMinEd, &f.lgSecEd, f.laenge1CB.text() == "W", 180);
  } else {
    latitude = degreesOf(&f.br1GrdEd, &f.br1MinEd, nullptr, f.breite2CB.text() == "S", 90);
    longitude = degreesOf(&f.lg1GrdEd, &f.lg1MinEd, nullptr, f.laenge2CB.text() == "W", 180);
  }
  if (!latitude || !longitude) return std::nullopt;
  return MapPosition{*latitude, *longitude};
}

}  // namespace

std::string mapAddress(const std::string& latitude, const std::string& longitude) {
  return "https://www.openstreetmap.org/?mlat=" + latitude + "&mlon=" + longitude + "#map=" + std::to_string(kZoom) +
         "/" + latitude + "/" + longitude;
}

void TForm1::KoordinatenPopupPopup(PopupMenu&) { KarteZeigenItem.setVisible(shownPosition(*this).has_value()); }

void TForm1::KarteZeigenItemClick(MenuItem&) {
  if (const auto position = shownPosition(*this)) {
    application().platform().openWebAddress(mapAddress(position->latitude, position->longitude));
  }
}
