// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a position or a coordinate into a field of the showing coordinate panel.
#include <string>

#include "category/coordinate_texts.h"
#include "category/number_text.h"
#include "category/pasted_coordinate.h"
#include "shell/form1.h"

namespace {

// The fields of one axis in one panel; those the notation lacks are null.
struct AxisFields {
  TextField* degrees;
  TextField* minutes;
  TextField* seconds;
  ComboBox& hemisphere;
  const char* nearText;
  const char* farText;
};

struct PanelFields {
  Notation notation;
  AxisFields latitude;
  AxisFields longitude;
};

PanelFields panelOf(TForm1& f, const Control& field) {
  if (field.parent() == &f.Standort2GB) {
    return {Notation::DegreesMinutesSeconds,
            {&f.brGrdEd, &f.brminEd, &f.brSecEd, f.breite1CB, "N", "S"},
            {&f.lgGrdEd, &f.lgMinEd, &f.lgSecEd, f.laenge1CB, "O", "W"}};
  }
  if (field.parent() == &f.Standort3GB) {
    return {Notation::DegreesMinutes,
            {&f.br1GrdEd, &f.br1MinEd, nullptr, f.breite2CB, "N", "S"},
            {&f.lg1GrdEd, &f.lg1MinEd, nullptr, f.laenge2CB, "O", "W"}};
  }
  return {Notation::Decimal,
          {&f.BGEd, nullptr, nullptr, f.breiteCB, "N", "S"},
          {&f.LGEd, nullptr, nullptr, f.laengeCB, "O", "W"}};
}

// The value in the panel's notation, converted as switching the notation converts it.
DmsTexts textsFor(Notation target, const PastedValue& value) {
  if (value.notation == target) return {value.degrees, value.minutes, value.seconds};
  switch (target) {
    case Notation::Decimal:
      return {value.notation == Notation::DegreesMinutesSeconds
                  ? dmsDecimalText(value.degrees, value.minutes, value.seconds)
                  : dmDecimalText(value.degrees, value.minutes),
              {},
              {}};
    case Notation::DegreesMinutesSeconds: {
      if (value.notation == Notation::Decimal) return dmsOfDecimal(value.degrees);
      DmsTexts texts = dmsMinutesOf(value.minutes);
      texts.degrees = value.degrees;
      return texts;
    }
    case Notation::DegreesMinutes:
      if (value.notation == Notation::Decimal) {
        DmTexts texts = dmOfDecimal(value.degrees);
        return {texts.degrees, texts.minutes, {}};
      }
      return {value.degrees, dmMinutesOf(value.minutes, value.seconds), {}};
  }
  return {};
}

void fill(const AxisFields& fields, Notation notation, const PastedValue& value) {
  DmsTexts texts = textsFor(notation, value);
  fields.degrees->setText(std::move(texts.degrees));
  if (fields.minutes != nullptr) fields.minutes->setText(std::move(texts.minutes));
  if (fields.seconds != nullptr) fields.seconds->setText(std::move(texts.seconds));
  if (value.far) fields.hemisphere.setText(*value.far ? fields.farText : fields.nearText);
}

bool isLongitudeField(const TForm1& f, const TextField& field) {
  for (const TextField* longitude : {&f.LGEd, &f.lgGrdEd, &f.lgMinEd, &f.lgSecEd, &f.lg1GrdEd, &f.lg1MinEd}) {
    if (&field == longitude) return true;
  }
  return false;
}

FieldPart partOf(const TForm1& f, const TextField& field) {
  for (const TextField* degrees : {&f.LGEd, &f.BGEd, &f.lgGrdEd, &f.brGrdEd, &f.lg1GrdEd, &f.br1GrdEd}) {
    if (&field == degrees) return FieldPart::Degrees;
  }
  return FieldPart::MinutesOrSeconds;
}

// The largest value of a decimal-panel field; nothing for the fields of the other panels, whose
// minutes and seconds are no coordinate of their own.
std::optional<long double> degreeFieldLimit(const TForm1& f, const TextField& field) {
  if (&field == &f.LGEd) return 180;
  if (&field == &f.BGEd) return 90;
  return std::nullopt;
}

}  // namespace

void TForm1::KoordinatenfeldPaste(TextField& Sender, std::string& Text, bool& Handled) {
  const Axis axis = isLongitudeField(*this, Sender) ? Axis::Longitude : Axis::Latitude;
  if (const auto coordinates = readPastedCoordinates(Text, axis, partOf(*this, Sender))) {
    const PanelFields panel = panelOf(*this, Sender);
    if (coordinates->latitude) fill(panel.latitude, panel.notation, *coordinates->latitude);
    if (coordinates->longitude) fill(panel.longitude, panel.notation, *coordinates->longitude);
    Handled = true;
    return;
  }
  // A number of degrees with a decimal comma is pasted with a point.
  const auto limit = degreeFieldLimit(*this, Sender);
  const auto number = withDecimalPoint(Text);
  if (limit && number && *readPlainDecimal(*number) <= *limit) Text = *number;
}
