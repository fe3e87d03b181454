// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the coordinate notation, converting the values of the showing panel.
#include <string>

#include "category/coordinate_texts.h"
#include "shell/form1.h"

namespace {

// The parts of a coordinate panel that every switch touches.
struct PanelParts {
  GroupBox& box;
  RadioButton& own;
  TextField& first;
  ComboBox& longitude;
  ComboBox& latitude;
};

PanelParts decimalPanel(TForm1& f) { return {f.Standort1GB, f.RadioButton1, f.LGEd, f.laengeCB, f.breiteCB}; }
PanelParts dmsPanel(TForm1& f) { return {f.Standort2GB, f.RadioButton4, f.lgGrdEd, f.laenge1CB, f.breite1CB}; }
PanelParts dmPanel(TForm1& f) { return {f.Standort3GB, f.RadioButton9, f.lg1GrdEd, f.laenge2CB, f.breite2CB}; }

void showOnly(TForm1& f, GroupBox& target) {
  target.setVisible(true);
  for (GroupBox* box : {&f.Standort1GB, &f.Standort2GB, &f.Standort3GB}) {
    if (box != &target) box->setVisible(false);
  }
}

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

// The first steps of every conversion; they stay done when the conversion after them fails.
void enterPanel(TForm1& f, const PanelParts& source, const PanelParts& target) {
  showOnly(f, target.box);
  target.own.setChecked(true);
  target.first.setFocus();
  target.longitude.setText(source.longitude.text());
  target.latitude.setText(source.latitude.text());
}

void decimalToDms(const TextField& decimal, TextField& degrees, TextField& minutes, TextField& seconds) {
  if (decimal.text().empty()) return;
  DmsTexts texts = dmsOfDecimal(decimal.text());
  degrees.setText(std::move(texts.degrees));
  minutes.setText(std::move(texts.minutes));
  seconds.setText(std::move(texts.seconds));
}

void decimalToDm(const TextField& decimal, TextField& degrees, TextField& minutes) {
  if (decimal.text().empty()) return;
  DmTexts texts = dmOfDecimal(decimal.text());
  degrees.setText(std::move(texts.degrees));
  minutes.setText(std::move(texts.minutes));
}

void dmsToDm(const TextField& minutes, const TextField& seconds, TextField& decimalMinutes) {
  if (seconds.text().empty()) return;
  decimalMinutes.setText(dmMinutesOf(minutes.text(), seconds.text()));
}

void dmToDms(const TextField& decimalMinutes, TextField& minutes, TextField& seconds) {
  if (decimalMinutes.text().empty()) return;
  DmsTexts texts = dmsMinutesOf(decimalMinutes.text());
  minutes.setText(std::move(texts.minutes));
  seconds.setText(std::move(texts.seconds));
}

// Both texts are computed before either field changes, so a failing latitude leaves the decimal
// panel as it was.
void setDecimalTexts(TForm1& f, std::string longitude, std::string latitude) {
  f.LGEd.setText(std::move(longitude));
  f.BGEd.setText(std::move(latitude));
}

}  // namespace

void TForm1::RadioButton1Click(Control&) { showOnly(*this, Standort1GB); }

void TForm1::RadioButton4Click(Control&) { showOnly(*this, Standort2GB); }

void TForm1::RadioButton2Click(Control&) {
  const WholeTextSelected selected(lgGrdEd);
  enterPanel(*this, decimalPanel(*this), dmsPanel(*this));
  decimalToDms(LGEd, lgGrdEd, lgMinEd, lgSecEd);
  decimalToDms(BGEd, brGrdEd, brminEd, brSecEd);
}

void TForm1::RadioButton7Click(Control&) {
  const WholeTextSelected selected(lg1GrdEd);
  enterPanel(*this, decimalPanel(*this), dmPanel(*this));
  decimalToDm(LGEd, lg1GrdEd, lg1MinEd);
  decimalToDm(BGEd, br1GrdEd, br1MinEd);
}

void TForm1::RadioButton3Click(Control&) {
  const WholeTextSelected selected(LGEd);
  enterPanel(*this, dmsPanel(*this), decimalPanel(*this));
  std::string longitude = dmsDecimalText(lgGrdEd, lgMinEd, lgSecEd);
  std::string latitude = dmsDecimalText(brGrdEd, brminEd, brSecEd);
  setDecimalTexts(*this, std::move(longitude), std::move(latitude));
}

void TForm1::RadioButton8Click(Control&) {
  const WholeTextSelected selected(lg1GrdEd);
  enterPanel(*this, dmsPanel(*this), dmPanel(*this));
  lg1GrdEd.setText(lgGrdEd.text());
  br1GrdEd.setText(brGrdEd.text());
  dmsToDm(lgMinEd, lgSecEd, lg1MinEd);
  dmsToDm(brminEd, brSecEd, br1MinEd);
}

void TForm1::RadioButton5Click(Control&) {
  const WholeTextSelected selected(LGEd);
  enterPanel(*this, dmPanel(*this), decimalPanel(*this));
  std::string longitude = dmDecimalText(lg1GrdEd, lg1MinEd);
  std::string latitude = dmDecimalText(br1GrdEd, br1MinEd);
  setDecimalTexts(*this, std::move(longitude), std::move(latitude));
}

void TForm1::RadioButton6Click(Control&) {
  const WholeTextSelected selected(lgGrdEd);
  enterPanel(*this, dmPanel(*this), dmsPanel(*this));
  lgGrdEd.setText(lg1GrdEd.text());
  brGrdEd.setText(br1GrdEd.text());
  dmToDms(lg1MinEd, lgMinEd, lgSecEd);
  dmToDms(br1MinEd, brminEd, brSecEd);
}
