// Reading GPX and KML files: one guarded pass of Qt's stream reader over the whole file.
#pragma once

#include <QStringView>
#include <QXmlStreamAttributes>
#include <string>
#include <string_view>

// What a reader of one kind of file does with the elements and texts the pass meets.
class XmlVisitor {
 public:
  virtual ~XmlVisitor() = default;
  // depth: 1 for the root element. namespaceUri and name as the element has them.
  virtual void start(QStringView namespaceUri, QStringView name, const QXmlStreamAttributes& attributes, int depth) = 0;
  virtual void end(int depth) = 0;
  // Text inside the innermost open element, which lies at `depth`; may come in several pieces.
  virtual void text(QStringView text, int depth) = 0;
};

// Runs the pass over `bytes`. A file that is not well-formed XML, declares entities of its own (the
// road to an exponential expansion), or nests deeper than any GPX or KML file does fails with a
// German message naming `fileName`.
void readXml(std::string_view bytes, const std::string& fileName, XmlVisitor& visitor);

// The local name of the root element within the first bytes of a file, or the empty text.
QString xmlRootName(std::string_view bytes);
