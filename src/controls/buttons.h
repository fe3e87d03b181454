// SPDX-License-Identifier: GPL-3.0-or-later
// Radio buttons, push buttons and pictures: the controls the user clicks.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/control.h"

class RadioButton : public Control {
 public:
  RadioButton(Container& parent, std::string name, Bounds bounds, int tabOrder, std::string caption, bool checked);

  const std::string& caption() const { return caption_; }
  bool checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent silently and raises click;
  // a button already checked, and unchecking, raise nothing.
  void setChecked(bool checked);

  std::function<void()> OnClick;

  // A radio button is a tab stop only while checked; the arrow keys reach the others.
  bool tabStop() const override { return tabOrder() >= 0 && checked_; }

  // The user clicks it, or moves the focus onto it with the arrow keys.
  void userCheck();
  // An arrow key: checks the neighbour of the same parent, one step on in the tab order (-1 the one
  // before), going round at the ends; the button reached, which takes the focus.
  RadioButton& userStep(int step);

 private:
  std::string caption_;
  bool checked_;
};

class Button : public Control {
 public:
  Button(Container& parent, std::string name, Bounds bounds, int tabOrder, std::string caption, std::string glyph);

  // The caption as written, "&" before the access key.
  const std::string& caption() const { return caption_; }
  // The name of the glyph picture among the program's resources.
  const std::string& glyph() const { return glyph_; }
  // A close button closes its window, exactly as the window's close box does; it has no click of its own.
  bool closesWindow() const { return closesWindow_; }
  void setClosesWindow(bool closes) { closesWindow_ = closes; }

  std::function<void()> OnClick;

  // A mouse click, Space or Enter while focused, or the access key.
  void click();

 private:
  std::string caption_;
  std::string glyph_;
  bool closesWindow_ = false;
};

// Shows a picture stretched into its place, with its proportions kept and centred where asked.
class Picture : public Control {
 public:
  Picture(Container& parent, std::string name, Bounds bounds, bool proportional);

  const QImage& image() const { return image_; }
  void setImage(QImage image);
  // The picture together with its file's bytes, which saving writes back as they are.
  void setPicture(QImage image, std::string fileData);
  const std::string& fileData() const { return fileData_; }
  // Counts the changes of the file's bytes, so that a watcher sees one without comparing them.
  std::uint64_t fileDataVersion() const { return fileDataVersion_; }
  bool proportional() const { return proportional_; }

  std::function<void()> OnClick;

  void click();

 private:
  QImage image_;
  std::string fileData_;
  std::uint64_t fileDataVersion_ = 0;
  bool proportional_;
};
