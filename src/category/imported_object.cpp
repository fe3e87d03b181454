// Points read from other programs' files turned into object lines, and the report on them.
#include "category/imported_object.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "category/number_text.h"
#include "category/object_labels.h"
#include "text/literal.h"
#include "text/messages.h"
#include "text/windows1252.h"

using windows1252::Literal;

namespace {

// Blanks for every run of white space and every control character (a line break inside a field would
// split the object line), "?" for what Windows-1252 cannot hold.
std::string windows1252Text(const QString& text, bool& replaced) {
  std::string out;
  for (const char32_t codePoint : text.simplified().toUcs4()) {
    if (codePoint < 0x20 || codePoint == 0x7F) {
      out += ' ';
      continue;
    }
    const auto byte = windows1252::fromUnicode(codePoint);
    if (!byte) replaced = true;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

std::string fieldText(const QString& text, bool& replaced) {
  std::string field = windows1252Text(text, replaced);
  std::replace(field.begin(), field.end(), ',', ';');
  return field;
}

}  // namespace

std::optional<Position> positionOf(const QString& latitude, const QString& longitude) {
  const auto lat = readPlainDecimal(latitude.trimmed().toStdString());
  const auto lon = readPlainDecimal(longitude.trimmed().toStdString());
  if (!lat || !lon || std::fabs(*lat) > 90 || std::fabs(*lon) > 180) return std::nullopt;
  return Position{*lat, *lon};
}

void setAddress(ImportedObject& object, const QString& address) {
  // [street [number],] postcode town [, Deutschland]: the street part as we write it when there is one.
  static const QRegularExpression german(
      R"(^\s*(?:(.+?)(?:\s+(\d+\s*[a-zA-Z]?(?:\s*[-/]\s*\d+\s*[a-zA-Z]?)?))?\s*,\s*)?(\d{5})\s+(.+?))"
      R"(\s*(?:,\s*(?:Deutschland|Germany))?\s*$)");
  const QRegularExpressionMatch match = german.match(address);
  if (!match.hasMatch()) {
    object.street = address;
    return;
  }
  object.street = match.captured(1);
  object.number = match.captured(2);
  object.postcode = match.captured(3);
  object.town = match.captured(4);
}

ImportedCategory categoryOf(const std::vector<ImportedObject>& objects) {
  ImportedCategory category;
  category.count = objects.size();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ImportedObject& object = objects[i];
    bool replaced = false;
    const std::string name = fieldText(object.name, replaced);
    std::string line = name;
    line += ',' + fieldText(object.comment, replaced);
    line += ',';
    if (object.position) line += DezimalgradText(object.position->longitude);
    line += ',';
    if (object.position) line += DezimalgradText(object.position->latitude);
    line += ',' + fieldText(object.postcode, replaced);
    line += ',' + fieldText(object.town, replaced);
    line += ',' + fieldText(object.street, replaced);
    line += ',' + fieldText(object.number, replaced);
    category.text += line + "\r\n";
    if (replaced) category.withReplacedCharacters.push_back(objectLabel(name, i + 1));
    if (!object.position) category.withoutPosition.push_back(objectLabel(name, i + 1));
  }
  return category;
}

std::string importReport(const ImportedCategory& category) {
  std::string report = category.count == 1 ? "1 Objekt gelesen." : std::to_string(category.count) + " Objekte gelesen.";
  if (category.readAsTable) report += "\n\n" + std::string(messages::kReadAsTable);
  if (category.withReplacedCharacters.empty()) {
    report += "\n\nIn keinem Objekt mussten Zeichen ersetzt werden.";
  } else {
    appendLabelList(report, "Zeichen, die eine Kategorie nicht aufnehmen kann, wurden durch \"?\" ersetzt in:",
                    category.withReplacedCharacters);
  }
  if (!category.withoutPosition.empty()) {
    appendLabelList(report, Literal("Ohne gültige Position übernommen (Koordinaten leer):"), category.withoutPosition);
  }
  if (category.skippedWithoutPoint > 0) {
    report += "\n\n" + std::to_string(category.skippedWithoutPoint);
    if (category.skippedWithoutPoint == 1) {
      report += Literal(" Placemark ohne Punkt wurde übergangen.");
    } else {
      report += Literal(" Placemarks ohne Punkt wurden übergangen.");
    }
  }
  return report;
}
