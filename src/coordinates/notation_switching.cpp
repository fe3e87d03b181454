// Switching the coordinate notation, converting the values of the showing panel.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "category/coordinate_texts.h"
#include "category/number_text.h"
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

// The first steps of every conversion; they stay done when the conversion after them fails.
void enterPanel(TForm1& f, const PanelParts& source, const PanelParts& target) {
  showOnly(f, target.box);
  target.own.setChecked(true);
  target.first.setFocus();
  target.longitude.setText(source.longitude.text());
  target.latitude.setText(source.latitude.text());
}

std::string wholeText(double whole) {
  // Only a pasted exponent can make minutes this large; they are written, not wrapped.
  if (std::fabs(whole) < 0x1p62) return writeWholeNumber(static_cast<std::int64_t>(whole));
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

// Minutes split into whole minutes and seconds with two decimals. The minutes arrive already rounded
// to double: taking the whole part of the extended value instead turns 13.7 into 41' 60.00".
void writeMinutesSeconds(double minutes, TextField& minutesField, TextField& secondsField) {
  const double whole = std::trunc(minutes);
  const double seconds = static_cast<double>((static_cast<long double>(minutes) - whole) * 60);
  minutesField.setText(wholeText(whole));
  secondsField.setText(writeFixed(seconds, 2));
}

struct DegreesMinutes {
  std::int32_t degrees;
  double minutes;
};

// Whole degrees from the text before the "." (all of it without one, 0 with nothing before it),
// read before the value, so that an invalid whole part is the failure reported.
DegreesMinutes splitDecimal(const std::string& text) {
  const std::size_t mark = text.find('.');
  const std::int32_t degrees = mark == 0 ? 0 : readWholeNumber(std::string_view(text).substr(0, mark));
  const long double value = readNumber(text);
  return {degrees, static_cast<double>((value - degrees) * 60)};
}

void decimalToDms(const TextField& decimal, TextField& degrees, TextField& minutes, TextField& seconds) {
  if (decimal.text().empty()) return;
  const DegreesMinutes parts = splitDecimal(decimal.text());
  degrees.setText(writeWholeNumber(parts.degrees));
  writeMinutesSeconds(parts.minutes, minutes, seconds);
}

void decimalToDm(const TextField& decimal, TextField& degrees, TextField& minutes) {
  if (decimal.text().empty()) return;
  const DegreesMinutes parts = splitDecimal(decimal.text());
  degrees.setText(writeWholeNumber(parts.degrees));
  minutes.setText(writeFixed(parts.minutes, 4));
}

void dmsToDm(const TextField& minutes, const TextField& seconds, TextField& decimalMinutes) {
  if (seconds.text().empty()) return;
  const long double m = readNumber(minutes.text());
  const long double s = readNumber(seconds.text());
  decimalMinutes.setText(writeFixed(static_cast<double>(m + s / 60), 4));
}

void dmToDms(const TextField& decimalMinutes, TextField& minutes, TextField& seconds) {
  if (decimalMinutes.text().empty()) return;
  writeMinutesSeconds(static_cast<double>(readNumber(decimalMinutes.text())), minutes, seconds);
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
  enterPanel(*this, decimalPanel(*this), dmsPanel(*this));
  decimalToDms(LGEd, lgGrdEd, lgMinEd, lgSecEd);
  decimalToDms(BGEd, brGrdEd, brminEd, brSecEd);
}

void TForm1::RadioButton7Click(Control&) {
  enterPanel(*this, decimalPanel(*this), dmPanel(*this));
  decimalToDm(LGEd, lg1GrdEd, lg1MinEd);
  decimalToDm(BGEd, br1GrdEd, br1MinEd);
}

void TForm1::RadioButton3Click(Control&) {
  enterPanel(*this, dmsPanel(*this), decimalPanel(*this));
  std::string longitude = dmsDecimalText(lgGrdEd, lgMinEd, lgSecEd);
  std::string latitude = dmsDecimalText(brGrdEd, brminEd, brSecEd);
  setDecimalTexts(*this, std::move(longitude), std::move(latitude));
}

void TForm1::RadioButton8Click(Control&) {
  enterPanel(*this, dmsPanel(*this), dmPanel(*this));
  lg1GrdEd.setText(lgGrdEd.text());
  br1GrdEd.setText(brGrdEd.text());
  dmsToDm(lgMinEd, lgSecEd, lg1MinEd);
  dmsToDm(brminEd, brSecEd, br1MinEd);
}

void TForm1::RadioButton5Click(Control&) {
  enterPanel(*this, dmPanel(*this), decimalPanel(*this));
  std::string longitude = dmDecimalText(lg1GrdEd, lg1MinEd);
  std::string latitude = dmDecimalText(br1GrdEd, br1MinEd);
  setDecimalTexts(*this, std::move(longitude), std::move(latitude));
}

void TForm1::RadioButton6Click(Control&) {
  enterPanel(*this, dmPanel(*this), dmsPanel(*this));
  lgGrdEd.setText(lg1GrdEd.text());
  brGrdEd.setText(br1GrdEd.text());
  dmToDms(lg1MinEd, lgMinEd, lgSecEd);
  dmToDms(br1MinEd, brminEd, brSecEd);
}
