// SPDX-License-Identifier: GPL-3.0-or-later
// GPX and KML written through Qt's stream writer, from the fields of the object lines.
#include "category/export_xml.h"

#include <QByteArray>
#include <QXmlStreamWriter>
#include <cmath>

#include "category/import_xml.h"
#include "category/imported_object.h"
#include "category/number_text.h"
#include "category/object_labels.h"
#include "category/object_line.h"
#include "controls/line_list.h"
#include "system/atomic_file.h"
#include "text/failure.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

constexpr auto kGpxNamespace = "http://www.topografix.com/GPX/1/1";
constexpr auto kKmlNamespace = "http://www.opengis.net/kml/2.2";
// Nine decimals of a degree are a tenth of a millimetre: every digit a user types is kept.
constexpr int kDegreeDecimals = 9;

// A field's Windows-1252 text with every control character that XML 1.0 cannot hold (all but the tab;
// line breaks never stand in a line) as a blank; `replaced` is set when there was one.
std::string withoutControls(std::string_view field, bool& replaced) {
  std::string clean(field);
  for (char& c : clean) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      c = ' ';
      replaced = true;
    }
  }
  return clean;
}

QString xmlText(std::string_view field, bool& replaced) {
  return QString::fromStdString(windows1252::toUtf8(withoutControls(field, replaced)));
}

// An object as the report names it: by its name as the export wrote it, which also keeps control
// characters out of the message and off a terminal.
std::string exportLabel(std::string_view line, std::size_t number) {
  bool replaced = false;
  return objectLabel(withoutControls(lineName(line), replaced), number);
}

std::string degreesText(long double value) {
  std::string text = writeFixed(value, kDegreeDecimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// A coordinate field as the window shows it: a "-" anywhere means west or south and the first
// character is the sign; the rest is read as the number texts read it, an exponent included.
std::optional<long double> coordinateOf(std::string_view field) {
  const bool negative = field.find('-') != std::string_view::npos;
  if (negative) {
    field.remove_prefix(1);
    // A second sign contradicts the first.
    const auto first = field.find_first_not_of(' ');
    if (first != std::string_view::npos && (field[first] == '-' || field[first] == '+')) return std::nullopt;
  }
  const auto value = numberValue(field);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

struct ExportedObject {
  QString name;
  QString comment;
  QString postcode;
  QString town;
  QString street;
  QString number;
  std::string latitude;
  std::string longitude;
  bool controlsReplaced = false;

  QString address() const { return addressText(street, number, postcode, town); }
};

std::optional<ExportedObject> exportedObject(std::string_view line) {
  const auto fields = lineFields(line);
  const auto longitude = coordinateOf(fields[2]);
  const auto latitude = coordinateOf(fields[3]);
  if (!longitude || !latitude || std::fabs(*longitude) > 180 || std::fabs(*latitude) > 90) return std::nullopt;
  std::string longitudeText = degreesText(*longitude);
  // GPX admits longitudes below 180 only; -180 is the same meridian.
  if (longitudeText == "180") longitudeText = "-180";
  bool replaced = false;
  ExportedObject object{xmlText(fields[0], replaced), xmlText(fields[1], replaced),
                        xmlText(fields[4], replaced), xmlText(fields[5], replaced),
                        xmlText(fields[6], replaced), xmlText(fields[7], replaced),
                        degreesText(*latitude),       longitudeText};
  object.controlsReplaced = replaced;
  return object;
}

void writeTextIfAny(QXmlStreamWriter& writer, const char* ns, const char* name, const QString& text) {
  if (!text.isEmpty()) writer.writeTextElement(ns, name, text);
}

// Every field the readable elements cannot hold exactly, in our own element; nothing when all are empty.
void writeOwnFields(QXmlStreamWriter& writer, const ExportedObject& object, bool withComment) {
  writer.writeStartElement(kOwnNamespace, "Objekt");
  if (withComment) writeTextIfAny(writer, kOwnNamespace, "Kommentar", object.comment);
  writeTextIfAny(writer, kOwnNamespace, "Strasse", object.street);
  writeTextIfAny(writer, kOwnNamespace, "Nr", object.number);
  writeTextIfAny(writer, kOwnNamespace, "PLZ", object.postcode);
  writeTextIfAny(writer, kOwnNamespace, "Ort", object.town);
  writer.writeEndElement();
}

void writeGpx(QXmlStreamWriter& writer, const QString& categoryName, const std::vector<ExportedObject>& objects) {
  writer.writeDefaultNamespace(kGpxNamespace);
  writer.writeNamespace(kOwnNamespace, "pinwerk");
  writer.writeStartElement(kGpxNamespace, "gpx");
  writer.writeAttribute("version", "1.1");
  writer.writeAttribute("creator", "Pinwerk");
  if (!categoryName.isEmpty()) {
    writer.writeStartElement(kGpxNamespace, "metadata");
    writer.writeTextElement(kGpxNamespace, "name", categoryName);
    writer.writeEndElement();
  }
  for (const ExportedObject& object : objects) {
    writer.writeStartElement(kGpxNamespace, "wpt");
    writer.writeAttribute("lat", QString::fromStdString(object.latitude));
    writer.writeAttribute("lon", QString::fromStdString(object.longitude));
    writeTextIfAny(writer, kGpxNamespace, "name", object.name);
    writeTextIfAny(writer, kGpxNamespace, "cmt", object.comment);
    const QString address = object.address();
    writeTextIfAny(writer, kGpxNamespace, "desc", address);
    if (!address.isEmpty()) {
      writer.writeStartElement(kGpxNamespace, "extensions");
      writeOwnFields(writer, object, false);
      writer.writeEndElement();
    }
    writer.writeEndElement();
  }
  writer.writeEndElement();
}

// The description of KML is markup to most readers, so the comment goes into our own element as well.
void writeKml(QXmlStreamWriter& writer, const QString& categoryName, const std::vector<ExportedObject>& objects) {
  writer.writeDefaultNamespace(kKmlNamespace);
  writer.writeNamespace(kOwnNamespace, "pinwerk");
  writer.writeStartElement(kKmlNamespace, "kml");
  writer.writeStartElement(kKmlNamespace, "Document");
  writeTextIfAny(writer, kKmlNamespace, "name", categoryName);
  for (const ExportedObject& object : objects) {
    writer.writeStartElement(kKmlNamespace, "Placemark");
    writeTextIfAny(writer, kKmlNamespace, "name", object.name);
    writeTextIfAny(writer, kKmlNamespace, "address", object.address());
    writeTextIfAny(writer, kKmlNamespace, "description", object.comment);
    if (!object.comment.isEmpty() || !object.address().isEmpty()) {
      writer.writeStartElement(kKmlNamespace, "ExtendedData");
      writeOwnFields(writer, object, true);
      writer.writeEndElement();
    }
    writer.writeStartElement(kKmlNamespace, "Point");
    writer.writeTextElement(kKmlNamespace, "coordinates",
                            QString::fromStdString(object.longitude + "," + object.latitude));
    writer.writeEndElement();
    writer.writeEndElement();
  }
  writer.writeEndElement();
  writer.writeEndElement();
}

}  // namespace

std::optional<ExportKind> exportKindOf(const std::filesystem::path& fileName) {
  const std::string name = fileName.filename().string();
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string extension = name.substr(dot + 1);
  for (char& c : extension) c = windows1252::toLower(c);
  if (extension == "gpx") return ExportKind::Gpx;
  if (extension == "kml") return ExportKind::Kml;
  return std::nullopt;
}

ExportOutcome exportCategory(const LineList& lines, const std::string& categoryName, ExportKind kind,
                             const std::filesystem::path& fileName) {
  ExportOutcome outcome;
  bool nameReplaced = false;
  const std::string cleanName = withoutControls(categoryName, nameReplaced);
  if (nameReplaced) {
    outcome.withReplacedControls.push_back(fillMessage(messages::kCategoryLabel, cleanName));
  }
  const QString name = QString::fromStdString(windows1252::toUtf8(cleanName));
  std::vector<ExportedObject> objects;
  for (int k = 0; k < lines.count(); ++k) {
    const std::string_view line = lines.line(k);
    const auto number = static_cast<std::size_t>(k) + 1;
    if (auto object = exportedObject(line)) {
      if (object->controlsReplaced) outcome.withReplacedControls.push_back(exportLabel(line, number));
      objects.push_back(std::move(*object));
    } else {
      outcome.leftOut.push_back(exportLabel(line, number));
    }
  }

  QByteArray document;
  QXmlStreamWriter writer(&document);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(2);
  writer.writeStartDocument();
  if (kind == ExportKind::Gpx) {
    writeGpx(writer, name, objects);
  } else {
    writeKml(writer, name, objects);
  }
  writer.writeEndDocument();
  writeFileAtomically(fileName, [&](const ChunkSink& sink) {
    sink(std::string_view(document.constData(), static_cast<std::size_t>(document.size())));
  });
  return outcome;
}

std::string exportReport(const ExportOutcome& outcome) {
  std::string report(messages::kExported);
  if (!outcome.withReplacedControls.empty()) {
    appendLabelList(report, messages::kReplacedControlsIn, outcome.withReplacedControls);
  }
  if (!outcome.leftOut.empty()) {
    appendLabelList(report, messages::kLeftOutIn, outcome.leftOut);
  }
  return report;
}
