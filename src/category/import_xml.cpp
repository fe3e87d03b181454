// SPDX-License-Identifier: GPL-3.0-or-later
// The one pass over an XML file, with the limits that keep a hostile file from doing harm.
#include "category/import_xml.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

#include "text/failure.h"
#include "text/literal.h"
#include "text/messages.h"

namespace {

// GPX and KML files nest a few levels; a folder tree of KML rarely more than a dozen.
constexpr int kMaxDepth = 256;
// The root element stands near the top of any GPX or KML file.
constexpr std::size_t kRootSearchBytes = 64 * 1024;
// An XML declaration is short.
constexpr std::size_t kDeclarationBytes = 1024;

QByteArray viewOf(std::string_view bytes, std::size_t size) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(std::min(bytes.size(), size)));
}

[[noreturn]] void fail(std::string_view pattern, const std::string& fileName) {
  throw Failure(fillMessage(pattern, fileName));
}

// UTF-8 unless the file starts with a mark of UTF-16 or UTF-32 or declares another encoding.
bool isUtf8Declared(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  if (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0' || static_cast<unsigned char>(bytes[0]) >= 0xFE)) {
    return false;
  }
  static const QRegularExpression encoding(R"(^<\?xml[^>]*?\sencoding\s*=\s*["']([^"']*)["'])");
  const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(
      viewOf(bytes, std::min(bytes.substr(0, kDeclarationBytes).find('>'), kDeclarationBytes) + 1)));
  return !match.hasMatch() || match.captured(1).compare(u"UTF-8", Qt::CaseInsensitive) == 0 ||
         match.captured(1).compare(u"UTF8", Qt::CaseInsensitive) == 0;
}

[[noreturn]] void failNotUtf8(std::string_view bytes, const std::string& fileName, const Utf8Flaws& flaws) {
  const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(flaws.first), '\n') + 1;
  throw Failure(fillMessage(messages::kNotUtf8, {fileName, std::to_string(flaws.count), std::to_string(line)}));
}

}  // namespace

bool OwnFieldsReader::start(QStringView namespaceUri, QStringView name, int depth) {
  if (namespaceUri != QLatin1StringView(kOwnNamespace)) return false;
  if (depth_ == 0) {
    if (name == u"Objekt") {
      fields_.present = true;
      depth_ = depth;
    }
  } else if (depth == depth_ + 1) {
    field_ = name == u"Kommentar" ? &fields_.comment
             : name == u"Strasse" ? &fields_.street
             : name == u"Nr"      ? &fields_.number
             : name == u"PLZ"     ? &fields_.postcode
             : name == u"Ort"     ? &fields_.town
                                  : nullptr;
    if (name == u"Kommentar") fields_.hasComment = true;
  }
  return true;
}

void OwnFieldsReader::end(int depth) {
  if (depth == depth_) depth_ = 0;
  if (depth == depth_ + 1) field_ = nullptr;
}

void OwnFieldsReader::text(QStringView text, int depth) {
  if (field_ != nullptr && depth == depth_ + 1) *field_ += text;
}

OwnFields OwnFieldsReader::take() {
  OwnFields fields = std::move(fields_);
  *this = OwnFieldsReader{};
  return fields;
}

void readXml(std::string_view bytes, const std::string& fileName, XmlVisitor& visitor) {
  if (isUtf8Declared(bytes)) {
    if (const Utf8Flaws flaws = utf8Flaws(bytes); flaws.count > 0) failNotUtf8(bytes, fileName, flaws);
  }
  QXmlStreamReader reader(viewOf(bytes, bytes.size()));
  int depth = 0;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::DTD:
        if (!reader.entityDeclarations().isEmpty()) {
          fail(messages::kOwnEntities, fileName);
        }
        break;
      case QXmlStreamReader::StartElement:
        if (++depth > kMaxDepth) fail(messages::kNestedTooDeeply, fileName);
        visitor.start(reader.namespaceUri(), reader.name(), reader.attributes(), depth);
        break;
      case QXmlStreamReader::EndElement:
        visitor.end(depth--);
        break;
      case QXmlStreamReader::Characters:
        if (depth > 0) visitor.text(reader.text(), depth);
        break;
      default:
        break;
    }
  }
  if (reader.hasError()) {
    throw Failure(fillMessage(messages::kNotXml,
                              {fileName, std::to_string(reader.lineNumber()), std::to_string(reader.columnNumber())}));
  }
}

QString xmlRootName(std::string_view bytes) {
  QXmlStreamReader reader(viewOf(bytes, kRootSearchBytes));
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement) return reader.name().toString();
  }
  if (!isUtf8Declared(bytes)) return {};
  // The reader stops at the first byte that is no UTF-8, which may stand before the root; with every
  // byte outside ASCII made harmless the root shows, for readXml to refuse the file by name.
  QByteArray ascii = viewOf(bytes, kRootSearchBytes);
  for (char& c : ascii) {
    if (static_cast<unsigned char>(c) >= 0x80) c = 'x';
  }
  QXmlStreamReader again(ascii);
  while (!again.atEnd()) {
    if (again.readNext() == QXmlStreamReader::StartElement) return again.name().toString();
  }
  return {};
}
