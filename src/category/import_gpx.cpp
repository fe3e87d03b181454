// SPDX-License-Identifier: GPL-3.0-or-later
// GPX: waypoints, or route and track points where a file has no waypoints.
#include "category/import_gpx.h"

#include "category/import_xml.h"

namespace {

// Turns one pass of readXml over a GPX file into objects. start() opens a point when an element
// stands where GPX puts one, text() gathers its name, comment and description, and end() completes
// the point and files it under the waypoints or the other points. point_.depth carries the state:
// 0 means that no point is open, any other value is the depth of the open point's element.
// points() chooses between the two lists once the pass is over.
enum class Field { None, Name, Comment, Description };

// A point being read: where it lies in the tree, its texts so far.
struct OpenPoint {
  int depth = 0;
  ImportedObject object;
  QString comment;
  QString description;
  bool isWaypoint = false;
};

class GpxVisitor : public XmlVisitor {
 public:
  void start(QStringView namespaceUri, QStringView name, const QXmlStreamAttributes& attributes, int depth) override {
    // end() leaves path_ alone, so the names of closed elements are cut off here: a second trkpt
    // at depth 4 keeps gpx, trk and trkseg and replaces the rest.
    path_.resize(static_cast<std::size_t>(depth - 1));
    path_.push_back(name.toString());
    if (depth == 1) {
      namespace_ = namespaceUri.toString();
      return;
    }
    // Our own elements must be offered to own_ first, because the namespace test below would drop
    // them.
    if (point_.depth > 0 && own_.start(namespaceUri, name, depth)) return;
    if (namespaceUri != namespace_) return;
    if (point_.depth > 0) {
      if (depth == point_.depth + 1) field_ = fieldOf(name);
      return;
    }
    if (isPointElement(depth)) {
      point_ = OpenPoint{};
      point_.depth = depth;
      point_.isWaypoint = name == u"wpt";
      point_.object.position = positionOf(attributes.value("lat").toString(), attributes.value("lon").toString());
    }
  }

  void end(int depth) override {
    if (point_.depth == 0) return;
    own_.end(depth);
    // Without this reset, an element of a foreign namespace following a name would add its text to
    // that name, since start() returns before it sets field_.
    if (depth == point_.depth + 1) field_ = Field::None;
    if (depth != point_.depth) return;
    ImportedObject object = std::move(point_.object);
    takeTexts(object, own_.take(), point_.comment, point_.description);
    (point_.isWaypoint ? waypoints_ : otherPoints_).push_back(std::move(object));
    point_ = OpenPoint{};
  }

  void text(QStringView text, int depth) override {
    if (point_.depth == 0) return;
    own_.text(text, depth);
    // Text lying deeper, such as a name inside nested elements, is not the point's own.
    if (depth != point_.depth + 1) return;
    switch (field_) {
      case Field::Name:
        point_.object.name += text;
        break;
      case Field::Comment:
        point_.comment += text;
        break;
      case Field::Description:
        point_.description += text;
        break;
      case Field::None:
        break;
    }
  }

  GpxPoints points() {
    if (waypoints_.empty()) return {std::move(otherPoints_), 0};
    return {std::move(waypoints_), otherPoints_.size()};
  }

 private:
  static Field fieldOf(QStringView name) {
    if (name == u"name") return Field::Name;
    if (name == u"cmt") return Field::Comment;
    if (name == u"desc") return Field::Description;
    return Field::None;
  }

  // gpx/wpt, gpx/rte/rtept and gpx/trk/trkseg/trkpt.
  bool isPointElement(int depth) const {
    if (path_.front() != u"gpx") return false;
    const QString& name = path_.back();
    if (depth == 2) return name == u"wpt";
    if (depth == 3) return name == u"rtept" && path_[1] == u"rte";
    if (depth == 4) return name == u"trkpt" && path_[1] == u"trk" && path_[2] == u"trkseg";
    return false;
  }

  QString namespace_;
  std::vector<QString> path_;
  OpenPoint point_;
  OwnFieldsReader own_;
  Field field_ = Field::None;
  std::vector<ImportedObject> waypoints_;
  std::vector<ImportedObject> otherPoints_;
};

}  // namespace

GpxPoints readGpx(std::string_view bytes, const std::string& fileName) {
  GpxVisitor visitor;
  readXml(bytes, fileName, visitor);
  return visitor.points();
}
