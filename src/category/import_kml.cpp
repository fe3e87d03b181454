// SPDX-License-Identifier: GPL-3.0-or-later
// KML: placemarks with a point, wherever they stand in the document's folders.
#include "category/import_kml.h"

#include <QRegularExpression>
#include <map>

#include "category/import_xml.h"

namespace {

// Turns one pass of readXml over a KML file into objects, one placemark at a time. start() opens a
// placemark and notes which field or coordinates begin, text() collects their pieces, and end()
// turns finished coordinates into positions and hands the closed placemark to finish(). finish()
// files it either as a point or as the vertices of its lines, and result() decides after the pass
// whether those vertices are used. Descriptions go through plainTextOf(), which reduces HTML to
// text.
constexpr char kGxNamespace[] = "http://www.google.com/kml/ext/2.2";

enum class Field { None, Name, Description, Address };

struct OpenPlacemark {
  int depth = 0;
  bool hasPoint = false;
  QString name;
  QString description;
  QString address;
  std::optional<Position> point;
  std::vector<std::optional<Position>> linePoints;
};

// "lon,lat[,alt]".
std::optional<Position> tuplePosition(QStringView tuple) {
  // KML puts the longitude first, positionOf takes the latitude first: "13.4,52.5,34" gives
  // latitude 52.5 and longitude 13.4, and the altitude is dropped. A lone "13.4" or a tuple of
  // four parts gives no position.
  const QList<QStringView> parts = tuple.split(u',');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  return positionOf(parts[1].toString(), parts[0].toString());
}

// The parts returned are views into `coordinates`, which must stay alive and unchanged while they
// are used.
QList<QStringView> tuplesOf(const QString& coordinates) {
  static const QRegularExpression space(R"(\s+)");
  return QStringView(coordinates).trimmed().split(space, Qt::SkipEmptyParts);
}

class KmlVisitor : public XmlVisitor {
 public:
  void start(QStringView namespaceUri, QStringView name, const QXmlStreamAttributes&, int depth) override {
    path_.resize(static_cast<std::size_t>(depth - 1));
    path_.push_back(kindOf(namespaceUri, name));
    if (depth == 1) {
      namespace_ = namespaceUri.toString();
      return;
    }
    OpenPlacemark& mark = placemark_;
    if (mark.depth == 0) {
      if (path_.back() == u"Placemark") {
        mark = OpenPlacemark{};
        mark.depth = depth;
      }
      return;
    }
    if (own_.start(namespaceUri, name, depth)) return;
    // Only direct children of the placemark choose a field; elements below them leave field_ as it
    // is, so markup inside a description keeps adding to the description.
    if (depth == mark.depth + 1) {
      const QString& kind = path_.back();
      field_ = kind == u"name"          ? Field::Name
               : kind == u"description" ? Field::Description
               : kind == u"address"     ? Field::Address
                                        : Field::None;
      fieldDepth_ = depth;
    }
    // Nothing empties the buffer when coordinates end, so each new element has to start it afresh.
    if (path_.back() == u"coordinates" || path_.back() == u"gx:coord") coordinates_.clear();
  }

  void end(int depth) override {
    OpenPlacemark& mark = placemark_;
    if (mark.depth == 0) return;
    own_.end(depth);
    if (depth == fieldDepth_) field_ = Field::None;
    // path_ is not shortened when elements close, but its entries up to this depth still belong to
    // the closing element and its ancestors. A placemark opens at depth 2 at the earliest, so the
    // parent's index is never negative.
    const QString& kind = path_[static_cast<std::size_t>(depth - 1)];
    const QString& parent = path_[static_cast<std::size_t>(depth - 2)];
    // The first point of a placemark wins. hasPoint is set even where the coordinates are empty or
    // unreadable, so such a placemark stays in the result without a position instead of being
    // counted among those without a point.
    if (kind == u"coordinates" && parent == u"Point" && !mark.hasPoint) {
      const QList<QStringView> tuples = tuplesOf(coordinates_);
      mark.hasPoint = true;
      mark.point = tuples.isEmpty() ? std::nullopt : tuplePosition(tuples.front());
    } else if (kind == u"coordinates" && parent == u"LineString") {
      for (const QStringView tuple : tuplesOf(coordinates_)) mark.linePoints.push_back(tuplePosition(tuple));
    } else if (kind == u"gx:coord") {
      // "lon lat [alt]", separated by blanks.
      const QList<QStringView> parts = tuplesOf(coordinates_);
      mark.linePoints.push_back(
          parts.size() < 2 || parts.size() > 3 ? std::nullopt : positionOf(parts[1].toString(), parts[0].toString()));
    }
    if (depth == mark.depth) finish();
  }

  // A description may hold markup as elements of its own; their text counts too.
  void text(QStringView text, int depth) override {
    if (placemark_.depth == 0) return;
    own_.text(text, depth);
    const QString& kind = path_[static_cast<std::size_t>(depth - 1)];
    if (kind == u"coordinates" || kind == u"gx:coord") coordinates_ += text;
    // Skips text directly in the placemark, such as the white space between its children.
    if (depth < fieldDepth_) return;
    switch (field_) {
      case Field::Name:
        placemark_.name += text;
        break;
      case Field::Description:
        placemark_.description += text;
        break;
      case Field::Address:
        placemark_.address += text;
        break;
      case Field::None:
        break;
    }
  }

  // Lines and tracks give their points only to a file without any point placemark, as GPX tracks do.
  KmlPlacemarks result() {
    // Takes the line placemarks out of the count once their vertices are used: two lines of three
    // vertices and one polygon give six points and leave withoutPoint at 1. finish() raises
    // lineMarks_ only together with withoutPoint, so the subtraction cannot go below zero.
    if (result_.points.empty() && !linePoints_.empty()) {
      result_.points = std::move(linePoints_);
      result_.withoutPoint -= lineMarks_;
    }
    return std::move(result_);
  }

 private:
  // The element's KML name, "gx:" and the name for Google's extensions, "" for any other namespace.
  QString kindOf(QStringView namespaceUri, QStringView name) const {
    if (namespaceUri == namespace_) return name.toString();
    if (namespaceUri == QLatin1StringView(kGxNamespace)) return "gx:" + name.toString();
    return {};
  }

  void finish() {
    OpenPlacemark& mark = placemark_;
    ImportedObject object;
    object.name = mark.name;
    const OwnFields own = own_.take();
    const QString description = plainTextOf(mark.description);
    if (own.present) {
      // Our own description is the comment as it stands, whatever markup it seems to hold.
      const bool ours = mark.description.simplified() == own.comment.simplified();
      takeTexts(object, own, ours ? own.comment : description, mark.address);
    } else {
      object.comment = description;
      if (!mark.address.trimmed().isEmpty()) setAddress(object, mark.address.simplified());
    }
    if (mark.hasPoint) {
      object.position = mark.point;
      result_.points.push_back(std::move(object));
    } else {
      ++result_.withoutPoint;
      // Counts placemarks, not vertices, to match withoutPoint.
      if (!mark.linePoints.empty()) ++lineMarks_;
      // Each vertex becomes an object with the placemark's name; comment and address are not
      // carried over. Unreadable vertices are kept without a position.
      for (const std::optional<Position>& position : mark.linePoints) {
        ImportedObject point;
        point.name = object.name;
        point.position = position;
        linePoints_.push_back(std::move(point));
      }
    }
    mark = OpenPlacemark{};
  }

  QString namespace_;
  std::vector<QString> path_;
  OpenPlacemark placemark_;
  OwnFieldsReader own_;
  Field field_ = Field::None;
  int fieldDepth_ = 0;
  QString coordinates_;
  std::vector<ImportedObject> linePoints_;
  std::size_t lineMarks_ = 0;
  KmlPlacemarks result_;
};

// The named references that descriptions of places use; others stay as they stand.
char32_t namedCharacter(const QString& name) {
  static const std::map<QString, char32_t> names = {
      {"amp", '&'},      {"lt", '<'},        {"gt", '>'},       {"quot", '"'},     {"apos", '\''},    {"nbsp", ' '},
      {"auml", 0xE4},    {"ouml", 0xF6},     {"uuml", 0xFC},    {"Auml", 0xC4},    {"Ouml", 0xD6},    {"Uuml", 0xDC},
      {"szlig", 0xDF},   {"eacute", 0xE9},   {"egrave", 0xE8},  {"deg", 0xB0},     {"euro", 0x20AC},  {"ndash", 0x2013},
      {"mdash", 0x2014}, {"hellip", 0x2026}, {"bdquo", 0x201E}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"laquo", 0xAB},
      {"raquo", 0xBB},   {"copy", 0xA9},     {"reg", 0xAE},
  };
  const auto found = names.find(name);
  // 0 stands for an unknown name, which plainTextOf leaves in the text unchanged. Case matters:
  // "auml" and "Auml" are different letters.
  return found == names.end() ? 0 : found->second;
}

}  // namespace

QString plainTextOf(const QString& html) {
  static const QRegularExpression breaking(R"(<\s*(br|/?p|/div|/li|/tr|/td|/h\d)\b[^>]*>)",
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tag(R"(<[^>]*>)");
  static const QRegularExpression reference(R"(&(#\d{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]+);)");
  QString text = html;
  // Has to run before the general tag pattern, or "a<br>b" would become "ab" instead of "a b".
  text.replace(breaking, " ");
  text.replace(tag, "");
  QString plain;
  qsizetype at = 0;
  // References are resolved after the tags are gone and in a single pass: "&lt;b&gt;" stays
  // visible as "<b>", and "&amp;lt;" becomes "&lt;", not "<". `at` is the end of the last
  // reference, from which plain text is still to be copied.
  for (auto it = reference.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    plain += QStringView(text).mid(at, match.capturedStart() - at);
    at = match.capturedEnd();
    const QString name = match.captured(1);
    char32_t codePoint = 0;
    if (name.startsWith(u"#x") || name.startsWith(u"#X")) {
      codePoint = name.mid(2).toUInt(nullptr, 16);
    } else if (name.startsWith(u'#')) {
      codePoint = name.mid(1).toUInt();
    } else {
      codePoint = namedCharacter(name);
    }
    // Surrogates and values above 0x10FFFF are no characters; the pattern lets them through, as in
    // "&#xD800;".
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      plain += match.captured(0);  // not one we know: left as it stands
    } else {
      plain += QString::fromUcs4(&codePoint, 1);
    }
  }
  plain += QStringView(text).mid(at);
  // Also turns the no-break spaces resolved above into ordinary blanks.
  return plain.simplified();
}

KmlPlacemarks readKml(std::string_view bytes, const std::string& fileName) {
  KmlVisitor visitor;
  readXml(bytes, fileName, visitor);
  return visitor.result();
}
