// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every control of the window model: name, place, states, hint, look and change notices.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Container;
class Form;
class PopupMenu;

enum class ControlKind {
  Form,
  GroupBox,
  Panel,
  Label,
  TextField,
  ComboBox,
  RadioButton,
  Button,
  Picture,
  MultiLineText
};

// Left, top, width, height in pixels within the parent; width and height 0 where the text sets the size.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds&) const = default;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A control's own font, where it does not use the window's.
struct Font {
  std::string family;
  int pixelHeight = 0;
  bool bold = false;
  bool underline = false;
  Rgb color;
};

// What changed, so that a view can bring its widget up to date.
enum class Change { Text, Selection, Enabled, Visible, Checked, ItemIndex, Picture, Focus, Closed, Shown };

class Control {
 public:
  Control(ControlKind kind, Container* parent, std::string name, Bounds bounds, int tabOrder);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Container* parent() const { return parent_; }
  Form& form();
  Bounds bounds() const { return bounds_; }
  // Position in the parent's tab order; -1 for controls that take no part in it.
  int tabOrder() const { return tabOrder_; }
  // Whether Tab stops here now.
  virtual bool tabStop() const { return tabOrder_ >= 0; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);

  // Enabled and visible, and so is every control around it: only then does user input reach it.
  bool acceptsUserInput() const;

  // The program moves the focus only to a control that accepts input; elsewhere the call does nothing.
  void setFocus();
  bool focused() const;

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint) { hint_ = std::move(hint); }
  // What a screen reader calls the control; empty where its caption says it. The hint is its description.
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool hand) { handCursor_ = hand; }
  const std::optional<Font>& font() const { return font_; }
  void setFont(Font font) { font_ = std::move(font); }
  const std::optional<Rgb>& color() const { return color_; }
  void setColor(Rgb color) { color_ = color; }
  // The context menu that a right click on the control (or on a child without one of its own) asks for;
  // a text field shows its entries below its own edit entries.
  PopupMenu* popupMenu() const { return popupMenu_; }
  void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

  // The view's hook: told of every change of state, whoever made it.
  void setObserver(std::function<void(Change)> observer) { observer_ = std::move(observer); }

 protected:
  friend class Form;
  void notify(Change change) const {
    if (observer_) observer_(change);
  }
  // Runs one user action as one window event (see Application::dispatch).
  void dispatch(const std::function<void()>& action);
  // Called when the program moves the focus here, before the view is told.
  virtual void focusedByProgram() {}

 private:
  ControlKind kind_;
  Container* parent_;
  std::string name_;
  Bounds bounds_;
  int tabOrder_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  std::string accessibleName_;
  bool handCursor_ = false;
  std::optional<Font> font_;
  std::optional<Rgb> color_;
  PopupMenu* popupMenu_ = nullptr;
  std::function<void(Change)> observer_;
};
