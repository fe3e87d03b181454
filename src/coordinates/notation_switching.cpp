// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the coordinate notation, converting the values of the panel left into the panel shown.
#include "coordinates/notation_switching.h"

#include <string>

#include "category/notation_panels.h"
#include "controls/combo_box.h"
#include "controls/text_field.h"

namespace {

// The focus moves into the target's first field before the conversion writes it; once the switch has
// ended, also by a failure, that field's whole text is selected, as wherever the program moves the
// focus, so that what the user types next replaces it rather than joining the converted digits.
class WholeTextSelected {
 public:
  explicit WholeTextSelected(TextField& field) : field_(field) {}
  WholeTextSelected(const WholeTextSelected&) = delete;
  WholeTextSelected& operator=(const WholeTextSelected&) = delete;
  ~WholeTextSelected() {
    if (field_.focused()) field_.setFocus();
  }

 private:
  TextField& field_;
};

struct Choice {
  const NotationPanel* source = nullptr;
  Notation target = Notation::Decimal;
};

Choice choiceOf(const NotationPanels& panels, const RadioButton& chosen) {
  for (const NotationPanel& panel : panels.rows()) {
    for (std::size_t i = 0; i < kNotationCount; ++i) {
      if (panel.buttons[i] == &chosen) return {&panel, static_cast<Notation>(i)};
    }
  }
  return {};
}

// The text as shown, whatever the user typed there: it alone says the hemisphere.
void copyHemisphere(const ComboBox& source, ComboBox& target) { target.setText(source.text()); }

void setMinutesAndSeconds(const CoordinateFields& fields, CoordinateTexts texts) {
  if (fields.minutes != nullptr) fields.minutes->setText(std::move(texts.minutes));
  if (fields.seconds != nullptr) fields.seconds->setText(std::move(texts.seconds));
}

// Longitude first, then latitude; what is written before a failure stays written.
void convert(const NotationPanel& source, const NotationPanel& target) {
  if (const PairConversion* pair = pairConversion(source.notation, target.notation)) {
    // The degrees pass unread, both before either coordinate's minutes are converted.
    target.longitude.degrees->setText(source.longitude.degrees->text());
    target.latitude.degrees->setText(source.latitude.degrees->text());
    if (auto texts = pair->convert(textsOf(source.longitude))) setMinutesAndSeconds(target.longitude, *texts);
    if (auto texts = pair->convert(textsOf(source.latitude))) setMinutesAndSeconds(target.latitude, *texts);
    return;
  }
  // Both decimal texts are computed before either field changes, so a failing latitude leaves the
  // decimal panel as it was.
  const std::string longitude = source.conversions.toDecimal(textsOf(source.longitude));
  const std::string latitude = source.conversions.toDecimal(textsOf(source.latitude));
  if (auto texts = target.conversions.fromDecimal(longitude)) setTexts(target.longitude, *texts);
  if (auto texts = target.conversions.fromDecimal(latitude)) setTexts(target.latitude, *texts);
}

}  // namespace

void switchNotation(const NotationPanels& panels, const RadioButton& chosen) {
  const Choice choice = choiceOf(panels, chosen);
  if (choice.source == nullptr) return;
  if (choice.target == choice.source->notation) {
    panels.showPanel(choice.target);
    return;
  }
  const NotationPanel& source = *choice.source;
  const NotationPanel& target = panels.row(choice.target);
  TextField& first = *target.longitude.degrees;
  // The first steps of every conversion; they stay done when the conversion after them fails.
  const WholeTextSelected selected(first);
  panels.showPanel(target.notation);
  first.setFocus();
  copyHemisphere(*source.longitude.hemisphere, *target.longitude.hemisphere);
  copyHemisphere(*source.latitude.hemisphere, *target.latitude.hemisphere);
  convert(source, target);
}
