// SPDX-License-Identifier: GPL-3.0-or-later
// Composing an object line from the window's fields and showing one in them.
#include "category/object_line.h"

#include <algorithm>

#include "controls/combo_box.h"
#include "controls/text_field.h"

namespace {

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
void showCoordinate(std::string_view field, const CoordinateFields& coordinate) {
  // We only ever write "-" in front, so any "-" means the far hemisphere, and the first character is the sign.
  const bool far = field.find('-') != std::string_view::npos;
  setFar(*coordinate.hemisphere, far);
  if (far) field.remove_prefix(1);
  coordinate.degrees->setText(std::string(field));
}

std::string signedDecimalText(const NotationPanel& panel, const CoordinateFields& coordinate) {
  return signedText(isFar(*coordinate.hemisphere), panel.conversions.toDecimal(textsOf(coordinate)));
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

std::string ZeileBilden(const ObjectLineFields& fields) {
  cleanCommas(fields.name);
  cleanCommas(fields.comment);
  cleanCommas(fields.street);
  cleanCommas(fields.postcode);
  cleanCommas(fields.town);
  cleanCommas(fields.number);

  const NotationPanel& shown = fields.panels.showingPanel();
  if (shown.notation == Notation::Decimal) {
    // Typed texts go into the line as they stand; they are never read as numbers here. A pasted text
    // may hold a comma all the same ("8,80717"), which would split the field.
    cleanCommas(*shown.longitude.degrees);
    cleanCommas(*shown.latitude.degrees);
  }
  const std::string longitude = signedDecimalText(shown, shown.longitude);
  const std::string latitude = signedDecimalText(shown, shown.latitude);

  const std::string_view texts[] = {
      fields.name.text(), fields.comment.text(), longitude,           latitude, fields.postcode.text(),
      fields.town.text(), fields.street.text(),  fields.number.text()};
  std::size_t size = std::size(texts) - 1;
  for (const std::string_view text : texts) size += text.size();
  std::string line;
  line.reserve(size);
  line += texts[0];
  for (std::size_t i = 1; i < std::size(texts); ++i) {
    line += ',';
    line += texts[i];
  }
  return line;
}

std::string ZeileAnzeigen(const ObjectLineFields& fields, std::string_view line) {
  fields.panels.showPanel(Notation::Decimal);
  const NotationPanel& decimal = fields.panels.row(Notation::Decimal);

  const auto [name, comment, longitude, latitude, postcode, town, street, number] = lineFields(line);

  fields.comment.setText(std::string(comment));
  showCoordinate(longitude, decimal.longitude);
  showCoordinate(latitude, decimal.latitude);
  fields.postcode.setText(std::string(postcode));
  fields.town.setText(std::string(town));
  fields.street.setText(std::string(street));
  fields.number.setText(std::string(number));
  return std::string(name);
}
