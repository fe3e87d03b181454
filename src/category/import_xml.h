// SPDX-License-Identifier: GPL-3.0-or-later
// Reading GPX and KML files: one guarded pass of Qt's stream reader over the whole file.
#pragma once

#include <QStringView>
#include <QXmlStreamAttributes>
#include <string>
#include <string_view>

#include "category/imported_object.h"

// The namespace of the element in which our exports keep every field of an object.
inline constexpr char kOwnNamespace[] = "https://www.pinwerk.example/xmlns/1";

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

// Collects the fields of our own element ("Objekt" in kOwnNamespace, its children "Kommentar",
// "Strasse", "Nr", "PLZ" and "Ort") wherever it stands inside the point being read.
class OwnFieldsReader {
 public:
  // True when the element belongs to our own fields (and so to nobody else).
  bool start(QStringView namespaceUri, QStringView name, int depth);
  void end(int depth);
  void text(QStringView text, int depth);
  // The fields read since the last call, which starts afresh.
  OwnFields take();

 private:
  OwnFields fields_;
  int depth_ = 0;
  QString* field_ = nullptr;
};

// Runs the pass over `bytes`. A file in UTF-8 (as declared, or by default) with bytes that are no
// UTF-8, a file that is not well-formed XML, declares entities of its own (the
// road to an exponential expansion), or nests deeper than any GPX or KML file does fails with a
// German message naming `fileName`.
void readXml(std::string_view bytes, const std::string& fileName, XmlVisitor& visitor);

// The local name of the root element within the first bytes of a file, or the empty text. Bytes that
// are no valid UTF-8 do not hide it: such a file is still told by its root, and then refused.
QString xmlRootName(std::string_view bytes);
