// SPDX-License-Identifier: GPL-3.0-or-later
// Click semantics of radio buttons, push buttons and pictures.
#include "controls/buttons.h"

#include <algorithm>
#include <vector>

#include "controls/container.h"
#include "controls/form.h"

// Turns user actions on radio buttons, push buttons and pictures into state changes, observer
// notices and click handlers. A user action first passes acceptsUserInput and then, unless a
// button closes its form, runs inside dispatch, so a Failure from a handler ends in the
// application's report. Radio buttons of one parent form a group found by scanning the parent's
// children, with no separate group object to keep up to date.
RadioButton::RadioButton(Container& parent, std::string name, Bounds bounds, int tabOrder, std::string caption,
                         bool checked)
    : Control(ControlKind::RadioButton, &parent, std::move(name), bounds, tabOrder),
      caption_(std::move(caption)),
      checked_(checked) {}

void RadioButton::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  notify(Change::Checked);
  if (!checked) return;
  for (Control* sibling : parent()->children()) {
    auto* other = dynamic_cast<RadioButton*>(sibling);
    if (other == nullptr || other == this || !other->checked_) continue;
    other->checked_ = false;
    other->notify(Change::Checked);
  }
  // The handler runs after the siblings are cleared, so it can read the group's new state.
  if (OnClick) OnClick();
}

void RadioButton::userCheck() {
  if (!acceptsUserInput() || checked_) return;
  dispatch([&] {
    setFocus();
    setChecked(true);
  });
}

RadioButton& RadioButton::userStep(int step) {
  std::vector<RadioButton*> group;
  for (Control* sibling : parent()->children()) {
    if (auto* radio = dynamic_cast<RadioButton*>(sibling)) group.push_back(radio);
  }
  std::stable_sort(group.begin(), group.end(),
                   [](const RadioButton* a, const RadioButton* b) { return a->tabOrder() < b->tabOrder(); });
  // The search finds this button because the Control constructor enters it among its parent's
  // children.
  const auto at = std::find(group.begin(), group.end(), this) - group.begin();
  const auto count = static_cast<long>(group.size());
  // The remainder of a negative number is negative in C++, hence the added count: with three
  // buttons, step -1 from position 0 gives (-1 + 3) % 3 = 2, the last one.
  RadioButton& next = *group[static_cast<std::size_t>(((at + step) % count + count) % count)];
  next.userCheck();
  return next;
}

Button::Button(Container& parent, std::string name, Bounds bounds, int tabOrder, std::string caption, std::string glyph)
    : Control(ControlKind::Button, &parent, std::move(name), bounds, tabOrder),
      caption_(std::move(caption)),
      glyph_(std::move(glyph)) {}

void Button::click() {
  if (!acceptsUserInput()) return;
  if (closesWindow_) {
    form().close();
    return;
  }
  dispatch([&] {
    if (OnClick) OnClick();
  });
}

Picture::Picture(Container& parent, std::string name, Bounds bounds, bool proportional)
    : Control(ControlKind::Picture, &parent, std::move(name), bounds, -1), proportional_(proportional) {}

void Picture::setImage(QImage image) {
  image_ = std::move(image);
  notify(Change::Picture);
}

void Picture::setPicture(QImage image, std::string fileData) {
  // Bytes and version are set before setImage notifies, so an observer of Change::Picture already
  // reads those that belong to the new image.
  fileData_ = std::move(fileData);
  ++fileDataVersion_;
  setImage(std::move(image));
}

void Picture::click() {
  if (!acceptsUserInput()) return;
  dispatch([&] {
    if (OnClick) OnClick();
  });
}
