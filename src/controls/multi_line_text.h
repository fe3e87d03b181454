// A multi-line text control without word wrap: every line stays one line, whatever its length.
#pragma once

#include "controls/control.h"
#include "controls/line_list.h"

class MultiLineText : public Control {
 public:
  MultiLineText(Container& parent, std::string name, Bounds bounds, int tabOrder)
      : Control(ControlKind::MultiLineText, &parent, std::move(name), bounds, tabOrder) {}

  LineList& lines() { return lines_; }
  const LineList& lines() const { return lines_; }

 private:
  LineList lines_;
};
