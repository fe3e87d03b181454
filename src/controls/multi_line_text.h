// SPDX-License-Identifier: GPL-3.0-or-later
// A multi-line text control: the hidden line list, or a text block of the help page.
#pragma once

#include "controls/control.h"
#include "controls/line_list.h"

class MultiLineText : public Control {
 public:
  MultiLineText(Container& parent, std::string name, Bounds bounds, int tabOrder)
      : Control(ControlKind::MultiLineText, &parent, std::move(name), bounds, tabOrder) {}

  LineList& lines() { return lines_; }
  const LineList& lines() const { return lines_; }

  // A text block of a page: lines wrap at its width, no border, no scroll bars. The user may edit
  // what the block shows; the block's lines stay as the program set them.
  bool textBlock() const { return textBlock_; }
  void setTextBlock(bool textBlock) { textBlock_ = textBlock; }

 private:
  LineList lines_;
  bool textBlock_ = false;
};
