// SPDX-License-Identifier: GPL-3.0-or-later
// Controls that hold other controls: the window, group boxes and panels.
#pragma once

#include <string>
#include <vector>

#include "controls/control.h"

class Container : public Control {
 public:
  using Control::Control;

  const std::vector<Control*>& children() const { return children_; }
  void adopt(Control& child) { children_.push_back(&child); }

  // What a screen reader calls the group that the radio buttons held here form; empty where they form
  // none of their own beside the container.
  const std::string& radioGroupName() const { return radioGroupName_; }
  void setRadioGroupName(std::string name) { radioGroupName_ = std::move(name); }

 private:
  std::vector<Control*> children_;
  std::string radioGroupName_;
};

class GroupBox : public Container {
 public:
  GroupBox(Container& parent, std::string name, Bounds bounds, int tabOrder, std::string caption)
      : Container(ControlKind::GroupBox, &parent, std::move(name), bounds, tabOrder), caption_(std::move(caption)) {}
  const std::string& caption() const { return caption_; }

 private:
  std::string caption_;
};

class Panel : public Container {
 public:
  Panel(Container& parent, std::string name, Bounds bounds, int tabOrder)
      : Container(ControlKind::Panel, &parent, std::move(name), bounds, tabOrder) {}
};

class Label : public Control {
 public:
  Label(Container& parent, std::string name, Bounds bounds, std::string caption)
      : Control(ControlKind::Label, &parent, std::move(name), bounds, -1), caption_(std::move(caption)) {}
  const std::string& caption() const { return caption_; }

 private:
  std::string caption_;
};
