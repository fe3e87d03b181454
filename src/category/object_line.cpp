// SPDX-License-Identifier: GPL-3.0-or-later
// Composing an object line from the window's fields and showing one in them.
#include "category/object_line.h"

#include <algorithm>

#include "category/coordinate_texts.h"
#include "shell/form1.h"

namespace {

constexpr std::string_view kWest = "W";
constexpr std::string_view kSouth = "S";

// The comma is the separator, so a comma inside a field would shift every later field when the line
// is read back; every field whose text goes into the line unread gets ";" in its place, and the user
// sees it there.
std::string withoutCommas(std::string text) {
  std::replace(text.begin(), text.end(), ',', ';');
  return text;
}

// For text fields and the selector alike. Written back only when it changed: every assignment to a
// text field raises its change event.
template <typename Field>
void cleanCommas(Field& field) {
  if (field.text().find(',') != std::string::npos) field.setText(withoutCommas(field.text()));
}

std::string signedText(bool negative, std::string text) { return negative ? "-" + text : text; }

// Takes the next field off the front of `rest`; a rest without a comma gives an empty field and stays whole,
// so that the text after the last comma always ends up in the last field.
std::string_view takeField(std::string_view& rest) {
  const auto comma = rest.find(',');
  if (comma == std::string_view::npos) return {};
  const std::string_view field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return field;
}

// The line holds a coordinate signed; the window holds it unsigned beside its hemisphere selector.
void showCoordinate(std::string_view field, ComboBox& hemisphere, std::string_view negative, std::string_view positive,
                    TextField& value) {
  // We only ever write "-" in front, so any "-" means the far hemisphere, and the first character is the sign.
  if (field.find('-') != std::string_view::npos) {
    hemisphere.setText(std::string(negative));
    field.remove_prefix(1);
  } else {
    hemisphere.setText(std::string(positive));
  }
  value.setText(std::string(field));
}

}  // namespace

std::string_view lineName(std::string_view line) {
  const auto comma = line.find(',');
  return comma == std::string_view::npos ? std::string_view() : line.substr(0, comma);
}

std::array<std::string_view, 8> lineFields(std::string_view line) {
  std::array<std::string_view, 8> fields;
  std::string_view rest = line;
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) fields[i] = takeField(rest);
  // Whatever is left, commas included, is the house number.
  fields.back() = rest;
  return fields;
}

std::string ZeileBilden(TForm1& form) {
  cleanCommas(form.ObjektCB);
  cleanCommas(form.KommentarEd);
  cleanCommas(form.StrasseEd);
  cleanCommas(form.PLZEd);
  cleanCommas(form.OrtEd);
  cleanCommas(form.NrEd);

  std::string longitude;
  std::string latitude;
  if (form.Standort1GB.visible()) {
    // Typed texts go into the line as they stand; they are never read as numbers here. A pasted text
    // may hold a comma all the same ("8,80717"), which would split the field.
    cleanCommas(form.LGEd);
    cleanCommas(form.BGEd);
    longitude = signedText(form.laengeCB.text() == kWest, form.LGEd.text());
    latitude = signedText(form.breiteCB.text() == kSouth, form.BGEd.text());
  } else if (form.Standort2GB.visible()) {
    longitude = signedText(form.laenge1CB.text() == kWest, dmsDecimalText(form.lgGrdEd, form.lgMinEd, form.lgSecEd));
    latitude = signedText(form.breite1CB.text() == kSouth, dmsDecimalText(form.brGrdEd, form.brminEd, form.brSecEd));
  } else {
    longitude = signedText(form.laenge2CB.text() == kWest, dmDecimalText(form.lg1GrdEd, form.lg1MinEd));
    latitude = signedText(form.breite2CB.text() == kSouth, dmDecimalText(form.br1GrdEd, form.br1MinEd));
  }

  const std::string_view fields[] = {
      form.ObjektCB.text(), form.KommentarEd.text(), longitude,       latitude, form.PLZEd.text(),
      form.OrtEd.text(),    form.StrasseEd.text(),   form.NrEd.text()};
  std::size_t size = std::size(fields) - 1;
  for (const std::string_view field : fields) size += field.size();
  std::string line;
  line.reserve(size);
  line += fields[0];
  for (std::size_t i = 1; i < std::size(fields); ++i) {
    line += ',';
    line += fields[i];
  }
  return line;
}

std::string ZeileAnzeigen(TForm1& form, std::string_view line) {
  form.Standort1GB.setVisible(true);
  form.Standort2GB.setVisible(false);
  form.Standort3GB.setVisible(false);
  form.RadioButton1.setChecked(true);

  const auto [name, comment, longitude, latitude, postcode, town, street, number] = lineFields(line);

  form.KommentarEd.setText(std::string(comment));
  showCoordinate(longitude, form.laengeCB, "W", "O", form.LGEd);
  showCoordinate(latitude, form.breiteCB, "S", "N", form.BGEd);
  form.PLZEd.setText(std::string(postcode));
  form.OrtEd.setText(std::string(town));
  form.StrasseEd.setText(std::string(street));
  form.NrEd.setText(std::string(number));
  return std::string(name);
}
