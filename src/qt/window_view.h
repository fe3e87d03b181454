// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window of a model form: one real widget per control at its place, bound to it both ways.
#pragma once

#include <QWidget>
#include <map>

class Container;
class Control;
class Form;

class WindowView {
 public:
  explicit WindowView(Form& form);
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  QWidget* window() const { return window_; }
  // The widget of a control; nullptr for controls that have none (the hidden line list).
  QWidget* widget(const Control& control) const;
  Control* control(const QWidget* widget) const;

 private:
  void build(Control& control, QWidget* parent);
  void buildScrollingPage();
  QWidget* makeWidget(Control& control, QWidget* parent);
  static QWidget* radioGroup(const Container& container, QWidget* widget);
  void setTabOrder();

  Form& form_;
  QWidget* window_;
  std::map<const Control*, QWidget*> widgets_;
  std::map<const QWidget*, Control*> controls_;
  QWidget* firstInTabOrder_ = nullptr;
};
