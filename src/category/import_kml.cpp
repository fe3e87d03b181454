// KML: placemarks with a point, wherever they stand in the document's folders.
#include "category/import_kml.h"

#include <QRegularExpression>
#include <map>

#include "category/import_xml.h"

namespace {

enum class Field { None, Name, Description, Address, Coordinates };

struct OpenPlacemark {
  int depth = 0;
  int pointDepth = 0;
  bool hasPoint = false;
  QString name;
  QString description;
  QString address;
  QString coordinates;
};

// "lon,lat[,alt]", the first tuple where there are several.
std::optional<Position> pointPosition(const QString& coordinates) {
  const QString tuple = coordinates.trimmed().section(QRegularExpression(R"(\s+)"), 0, 0);
  const QStringList parts = tuple.split(',');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  return positionOf(parts[1], parts[0]);
}

class KmlVisitor : public XmlVisitor {
 public:
  void start(QStringView namespaceUri, QStringView name, const QXmlStreamAttributes&, int depth) override {
    if (depth == 1) {
      namespace_ = namespaceUri.toString();
      return;
    }
    if (namespaceUri != namespace_) return;
    OpenPlacemark& mark = placemark_;
    if (mark.depth == 0) {
      if (name == u"Placemark") {
        mark = OpenPlacemark{};
        mark.depth = depth;
      }
      return;
    }
    if (depth == mark.depth + 1) {
      field_ = name == u"name"          ? Field::Name
               : name == u"description" ? Field::Description
               : name == u"address"     ? Field::Address
                                        : Field::None;
      fieldDepth_ = depth;
      if (name == u"Point") mark.pointDepth = depth;
    } else if (mark.pointDepth > 0 && depth == mark.pointDepth + 1 && name == u"coordinates") {
      mark.hasPoint = true;
      field_ = Field::Coordinates;
      fieldDepth_ = depth;
    }
  }

  void end(int depth) override {
    if (depth == fieldDepth_) field_ = Field::None;
    OpenPlacemark& mark = placemark_;
    if (depth == mark.pointDepth) mark.pointDepth = 0;
    if (depth != mark.depth) return;
    if (mark.hasPoint) {
      ImportedObject object;
      object.name = mark.name;
      object.comment = plainTextOf(mark.description);
      object.position = pointPosition(mark.coordinates);
      if (!mark.address.trimmed().isEmpty()) setAddress(object, mark.address.simplified());
      result_.points.push_back(std::move(object));
    } else {
      ++result_.withoutPoint;
    }
    mark = OpenPlacemark{};
  }

  // A description may hold markup as elements of its own; their text counts too.
  void text(QStringView text, int depth) override {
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
      case Field::Coordinates:
        placemark_.coordinates += text;
        break;
      case Field::None:
        break;
    }
  }

  KmlPlacemarks result() { return std::move(result_); }

 private:
  QString namespace_;
  OpenPlacemark placemark_;
  Field field_ = Field::None;
  int fieldDepth_ = 0;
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
  return found == names.end() ? 0 : found->second;
}

}  // namespace

QString plainTextOf(const QString& html) {
  static const QRegularExpression breaking(R"(<\s*(br|/?p|/div|/li|/tr|/td|/h\d)\b[^>]*>)",
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tag(R"(<[^>]*>)");
  static const QRegularExpression reference(R"(&(#\d{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]+);)");
  QString text = html;
  text.replace(breaking, " ");
  text.replace(tag, "");
  QString plain;
  qsizetype at = 0;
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
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      plain += match.captured(0);  // not one we know: left as it stands
    } else {
      plain += QString::fromUcs4(&codePoint, 1);
    }
  }
  plain += QStringView(text).mid(at);
  return plain;
}

KmlPlacemarks readKml(std::string_view bytes, const std::string& fileName) {
  KmlVisitor visitor;
  readXml(bytes, fileName, visitor);
  return visitor.result();
}
