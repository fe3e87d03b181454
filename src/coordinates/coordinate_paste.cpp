// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a position or a coordinate into a field of a coordinate panel.
#include "coordinates/coordinate_paste.h"

#include <optional>

#include "category/notation_panels.h"
#include "category/number_text.h"
#include "category/pasted_coordinate.h"

namespace {

// Where a field stands in the table of notations.
struct FieldPlace {
  const NotationPanel* panel;
  Axis axis;
  FieldPart part;
};

std::optional<FieldPlace> placeOf(const NotationPanels& panels, const TextField& field) {
  for (const NotationPanel& panel : panels.rows()) {
    for (const auto& [axis, fields] : {std::pair{Axis::Longitude, panel.longitude}, {Axis::Latitude, panel.latitude}}) {
      if (&field == fields.degrees) return FieldPlace{&panel, axis, FieldPart::Degrees};
      if (&field == fields.minutes || &field == fields.seconds) {
        return FieldPlace{&panel, axis, FieldPart::MinutesOrSeconds};
      }
    }
  }
  return std::nullopt;
}

// The value in the panel's notation, converted as switching the notation converts it.
std::optional<CoordinateTexts> textsFor(const NotationPanels& panels, const NotationPanel& target,
                                        const PastedValue& value) {
  CoordinateTexts texts{value.degrees, value.minutes, value.seconds};
  if (value.notation == target.notation) return texts;
  if (const PairConversion* pair = pairConversion(value.notation, target.notation)) return pair->convert(texts);
  return target.conversions.fromDecimal(panels.row(value.notation).conversions.toDecimal(texts));
}

void fill(const NotationPanels& panels, const NotationPanel& panel, const CoordinateFields& fields,
          const PastedValue& value) {
  if (auto texts = textsFor(panels, panel, value)) setTexts(fields, std::move(*texts));
  if (value.far) setFar(*fields.hemisphere, *value.far);
}

// The largest value of a decimal-panel field; nothing for the fields of the other panels, whose
// minutes and seconds are no coordinate of their own.
std::optional<long double> degreeFieldLimit(const FieldPlace& place) {
  if (place.panel->notation != Notation::Decimal) return std::nullopt;
  return place.axis == Axis::Longitude ? 180 : 90;
}

}  // namespace

void pasteIntoCoordinateField(const NotationPanels& panels, const TextField& field, std::string& text, bool& handled) {
  const std::optional<FieldPlace> place = placeOf(panels, field);
  if (!place) return;
  if (const auto coordinates = readPastedCoordinates(text, place->axis, place->part)) {
    const NotationPanel& panel = *place->panel;
    if (coordinates->latitude) fill(panels, panel, panel.latitude, *coordinates->latitude);
    if (coordinates->longitude) fill(panels, panel, panel.longitude, *coordinates->longitude);
    handled = true;
    return;
  }
  // A number of degrees with a decimal comma is pasted with a point.
  const auto limit = degreeFieldLimit(*place);
  const auto number = withDecimalPoint(text);
  if (limit && number && *readPlainDecimal(*number) <= *limit) text = *number;
}
