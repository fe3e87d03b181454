// The one pass over an XML file, with the limits that keep a hostile file from doing harm.
#include "category/import_xml.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>

#include "text/failure.h"
#include "text/messages.h"

namespace {

// GPX and KML files nest a few levels; a folder tree of KML rarely more than a dozen.
constexpr int kMaxDepth = 256;
// The root element stands near the top of any GPX or KML file.
constexpr std::size_t kRootSearchBytes = 64 * 1024;

QByteArray viewOf(std::string_view bytes, std::size_t size) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(std::min(bytes.size(), size)));
}

[[noreturn]] void fail(std::string_view pattern, const std::string& fileName) {
  throw Failure(fillMessage(pattern, fileName));
}

}  // namespace

void readXml(std::string_view bytes, const std::string& fileName, XmlVisitor& visitor) {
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
    throw Failure(fillMessage(messages::kNotXml, fileName) + " (Zeile " + std::to_string(reader.lineNumber()) +
                  ", Spalte " + std::to_string(reader.columnNumber()) + ")");
  }
}

QString xmlRootName(std::string_view bytes) {
  QXmlStreamReader reader(viewOf(bytes, kRootSearchBytes));
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement) return reader.name().toString();
  }
  return {};
}
