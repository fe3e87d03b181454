// SPDX-License-Identifier: GPL-3.0-or-later
// Tables: a header line of column names, then one point per row.
#include "category/import_table.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "category/number_text.h"
#include "category/pasted_coordinate.h"
#include "text/failure.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// A header line is short; the search for its end stops here.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

std::string_view withoutMark(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return bytes;
}

QString windows1252ToQString(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    const char32_t codePoint = windows1252::toUnicode(static_cast<unsigned char>(c));
    text += QChar(static_cast<char16_t>(codePoint));
  }
  return text;
}

// A file's text, decided for the whole file: UTF-8 where every byte after a byte-order mark belongs to
// a valid sequence, else Windows-1252; `undecodable` counts the bytes that made it so.
QString decoded(std::string_view bytes, std::size_t& undecodable) {
  bytes = withoutMark(bytes);
  undecodable = utf8Flaws(bytes).count;
  if (undecodable == 0) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return windows1252ToQString(bytes);
}

// Splits records the way spreadsheets write them: fields in double quotes may hold the delimiter,
// line breaks and doubled quotes.
class RecordReader {
 public:
  RecordReader(const QString& text, QChar delimiter) : text_(text), delimiter_(delimiter) {}

  bool atEnd() const { return at_ >= text_.size(); }

  // The line where the last record's quote opened that the text never closes; 0 when all were closed.
  qsizetype unclosedQuoteLine() const { return unclosedQuoteLine_; }

  QStringList next() {
    QStringList fields;
    QString field;
    bool quoted = false;
    qsizetype quoteLine = 0;
    while (at_ < text_.size()) {
      const QChar c = text_[at_++];
      if (c == u'\n' || (c == u'\r' && (at_ == text_.size() || text_[at_] != u'\n'))) ++line_;
      if (quoted) {
        if (c != u'"') {
          field += c;
        } else if (at_ < text_.size() && text_[at_] == u'"') {
          field += c;
          ++at_;
        } else {
          quoted = false;
        }
      } else if (c == u'"' && field.trimmed().isEmpty()) {  // inside a field a quote is a character
        quoted = true;
        quoteLine = line_;
      } else if (c == delimiter_) {
        fields << field;
        field.clear();
      } else if (c == u'\r' || c == u'\n') {
        if (c == u'\r' && at_ < text_.size() && text_[at_] == u'\n') {
          ++at_;
          ++line_;
        }
        break;
      } else {
        field += c;
      }
    }
    fields << field;
    if (quoted) unclosedQuoteLine_ = quoteLine;
    return fields;
  }

 private:
  const QString& text_;
  QChar delimiter_;
  qsizetype at_ = 0;
  qsizetype line_ = 1;
  qsizetype unclosedQuoteLine_ = 0;
};

int columnOf(const QStringList& header, std::initializer_list<const char16_t*> names) {
  for (qsizetype i = 0; i < header.size(); ++i) {
    const QString cell = header[i].trimmed().toLower();
    for (const char16_t* name : names) {
      if (cell == QStringView(name)) return static_cast<int>(i);
    }
  }
  return -1;
}

std::optional<TableLayout> layoutOf(const QStringList& header, char delimiter) {
  TableLayout layout;
  layout.delimiter = delimiter;
  layout.latitude = columnOf(header, {u"lat", u"latitude", u"breite"});
  layout.longitude = columnOf(header, {u"lon", u"long", u"longitude", u"länge", u"laenge"});
  if (layout.latitude < 0 || layout.longitude < 0) return std::nullopt;
  layout.name = columnOf(header, {u"name"});
  layout.comment = columnOf(header, {u"kommentar", u"comment"});
  if (layout.comment < 0) layout.comment = columnOf(header, {u"beschreibung", u"description"});
  layout.postcode = columnOf(header, {u"plz", u"postcode", u"zip"});
  layout.town = columnOf(header, {u"ort", u"city", u"town"});
  layout.street = columnOf(header, {u"strasse", u"straße", u"street"});
  layout.number = columnOf(header, {u"nr", u"hausnummer", u"housenumber"});
  return layout;
}

QString cell(const QStringList& row, int column) {
  return column >= 0 && column < row.size() ? row[column] : QString();
}

// The decimal text of a latitude or longitude cell: a plain number as it stands ("52,5" with a decimal
// comma as "52.5"; a text holding a "." keeps its commas), else the coordinate a paste would read in it
// ("1°14.04′S", "S0.13400", "-1.234°") in signed decimal degrees.
QString coordinateText(const QString& cell, Axis axis) {
  QString number = cell.trimmed();
  if (!number.contains(u'.') && number.count(u',') == 1) number.replace(u',', u'.');
  if (readPlainDecimal(number.toStdString())) return number;
  const auto value = readCoordinate(cell.toStdString(), axis);
  return value ? QString::fromStdString(signedDecimalText(*value)) : number;
}

}  // namespace

std::optional<TableLayout> tableLayoutOf(std::string_view bytes) {
  bytes = withoutMark(bytes);
  const std::string_view head = bytes.substr(0, std::min(bytes.size(), kMaxHeaderBytes));
  const auto lineEnd = head.find_first_of("\r\n");
  if (lineEnd == std::string_view::npos && head.size() < bytes.size()) return std::nullopt;
  std::size_t undecodable = 0;
  const QString header = decoded(head.substr(0, lineEnd), undecodable);
  for (const char delimiter : {'\t', ';', ','}) {
    RecordReader reader(header, QChar(delimiter));
    if (auto layout = layoutOf(reader.next(), delimiter)) return layout;
  }
  return std::nullopt;
}

ImportedCategory importTable(std::string_view bytes, const TableLayout& layout, const std::string& fileName) {
  std::size_t undecodable = 0;
  const QString text = decoded(bytes, undecodable);
  RecordReader reader(text, QChar(layout.delimiter));
  // A quote never closed would swallow the rest of the file into one record.
  const auto next = [&] {
    QStringList record = reader.next();
    if (reader.unclosedQuoteLine() > 0) {
      throw Failure(fillMessage(messages::kUnclosedQuote, {fileName, std::to_string(reader.unclosedQuoteLine())}));
    }
    return record;
  };
  next();  // the header
  std::vector<ImportedObject> objects;
  while (!reader.atEnd()) {
    const QStringList row = next();
    if (std::all_of(row.begin(), row.end(), [](const QString& field) { return field.trimmed().isEmpty(); })) continue;
    ImportedObject object;
    object.name = cell(row, layout.name);
    object.comment = cell(row, layout.comment);
    object.position = positionOf(coordinateText(cell(row, layout.latitude), Axis::Latitude),
                                 coordinateText(cell(row, layout.longitude), Axis::Longitude));
    object.postcode = cell(row, layout.postcode);
    object.town = cell(row, layout.town);
    object.street = cell(row, layout.street);
    object.number = cell(row, layout.number);
    objects.push_back(std::move(object));
  }
  ImportedCategory category = categoryOf(objects);
  category.undecodableBytes = undecodable;
  return category;
}
