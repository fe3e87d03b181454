// SPDX-License-Identifier: GPL-3.0-or-later
// The common part of every control: states, input acceptance, focus and dispatch.
#include "controls/control.h"

#include "controls/application.h"
#include "controls/container.h"
#include "controls/form.h"

// Ties controls into a tree: construction enters a control in its parent's children, and the walk
// up the parents finds the form, through which focus and dispatch go. Children are held as plain
// pointers in the order of construction.
Control::Control(ControlKind kind, Container* parent, std::string name, Bounds bounds, int tabOrder)
    : kind_(kind), parent_(parent), name_(std::move(name)), bounds_(bounds), tabOrder_(tabOrder) {
  if (parent_ != nullptr) parent_->adopt(*this);
}

Form& Control::form() {
  Control* control = this;
  while (control->parent_ != nullptr) control = control->parent_;
  // The cast is unchecked, so the topmost control has to be a Form.
  return static_cast<Form&>(*control);
}

void Control::setEnabled(bool enabled) {
  // An unchanged value notifies nobody, so an observer that sets the same state again causes no
  // endless round.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Change::Enabled);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify(Change::Visible);
}

bool Control::acceptsUserInput() const {
  // The walk starts at the control itself; an enabled button in a disabled group box gets false.
  for (const Control* control = this; control != nullptr; control = control->parent_) {
    if (!control->enabled_ || !control->visible_) return false;
  }
  return true;
}

void Control::setFocus() {
  if (acceptsUserInput()) form().focusFromProgram(*this);
}

bool Control::focused() const {
  const Control* control = this;
  while (control->parent_ != nullptr) control = control->parent_;
  return static_cast<const Form*>(control)->focusedControl() == this;
}

void Control::dispatch(const std::function<void()>& action) { form().application().dispatch(action); }
