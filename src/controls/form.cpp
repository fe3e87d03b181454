// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the model: focus bookkeeping, look-up by name and the close path.
#include "controls/form.h"

#include <algorithm>

#include "controls/application.h"

// Keeps a window's focus pointer, walks its tree of controls, and handles closing and shortcuts.
// Both walks recurse through nested containers and start below the form, so neither returns the
// form itself. The close query and shortcut handlers run inside the application's dispatch, while
// focus changes and show act directly.
Form::Form(Application& application, std::string name, std::string caption, Bounds bounds, bool mainWindow)
    : Container(ControlKind::Form, nullptr, std::move(name), bounds, -1),
      application_(application),
      caption_(std::move(caption)),
      mainWindow_(mainWindow) {}

void Form::userFocus(Control& control) { focused_ = &control; }

void Form::focusFromProgram(Control& control) {
  // Set first, so that the control's own reaction and the notification already see the new focus.
  focused_ = &control;
  control.focusedByProgram();
  control.notify(Change::Focus);
}

namespace {

Control* find(const Container& container, const std::string& name) {
  for (Control* child : container.children()) {
    // A container's own name is tested before its contents; with duplicate names the first in this
    // depth-first order wins.
    if (child->name() == name) return child;
    if (const auto* inner = dynamic_cast<const Container*>(child)) {
      if (Control* found = find(*inner, name)) return found;
    }
  }
  return nullptr;
}

void collectTabOrder(const Container& container, std::vector<Control*>& order) {
  std::vector<Control*> children(container.children().begin(), container.children().end());
  // Stable, so equal positions keep their child order: A=1, B=0, C=1 gives B, A, C.
  std::stable_sort(children.begin(), children.end(),
                   [](const Control* a, const Control* b) { return a->tabOrder() < b->tabOrder(); });
  for (Control* child : children) {
    // A negative position on a container leaves out everything inside it too.
    if (child->tabOrder() < 0) continue;
    if (const auto* inner = dynamic_cast<const Container*>(child)) {
      collectTabOrder(*inner, order);
    } else {
      order.push_back(child);
    }
  }
}

}  // namespace

std::vector<Control*> Form::tabOrderOfControls() const {
  std::vector<Control*> order;
  collectTabOrder(*this, order);
  return order;
}

Control* Form::findControl(const std::string& name) const { return find(*this, name); }

void Form::close() {
  application_.dispatch([&] {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return;
    if (mainWindow_) {
      // Only this branch sets the flag, so a hidden secondary window still answers its shortcuts.
      closed_ = true;
      notify(Change::Closed);
    } else {
      setVisible(false);
    }
  });
}

void Form::addShortcut(std::string keys, std::function<void()> onPress) {
  shortcuts_.push_back({std::move(keys), std::move(onPress)});
}

void Form::pressShortcut(std::size_t index) {
  if (closed_ || index >= shortcuts_.size()) return;
  application_.dispatch([&] { shortcuts_[index].OnPress(); });
}

void Form::show() {
  setVisible(true);
  notify(Change::Shown);
}
