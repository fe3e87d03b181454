// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the model: its controls, its focus, and closing through the close query.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/container.h"

class Application;

class Form : public Container {
 public:
  // bounds: the window's screen position and its size (client area for the main window).
  Form(Application& application, std::string name, std::string caption, Bounds bounds, bool mainWindow);

  Application& application() { return application_; }
  const std::string& caption() const { return caption_; }
  bool isMainWindow() const { return mainWindow_; }
  // A window whose controls stand on a page larger than the window, which scrolls.
  bool scrollsPage() const { return scrollsPage_; }
  void setScrollsPage(bool scrolls) { scrollsPage_ = scrolls; }

  Control* focusedControl() const { return focused_; }
  // The user moved the focus (Tab, a click): recorded, raises nothing.
  void userFocus(Control& control);

  // The order in which Tab visits the window's controls: each parent's controls by their position,
  // group boxes and panels entered in place.
  std::vector<Control*> tabOrderOfControls() const;

  // Looks a control up by its name, anywhere in the window; nullptr when there is none.
  Control* findControl(const std::string& name) const;

  // A key combination that the whole window answers wherever its focus is, written as "Ctrl+Shift+S".
  struct Shortcut {
    std::string keys;
    std::function<void()> OnPress;
  };
  void addShortcut(std::string keys, std::function<void()> onPress);
  const std::vector<Shortcut>& shortcuts() const { return shortcuts_; }
  // The user pressed the window's shortcut of this index: its handler runs as one window event.
  void pressShortcut(std::size_t index);

  // Runs with `canClose` true on entry; setting it false keeps the window open.
  std::function<void(bool& canClose)> OnCloseQuery;

  // The window is asked to close (close box, system menu, Alt+F4, a close button, the desktop).
  // The close query runs first; the main window then closes for good, any other window hides.
  void close();
  bool closed() const { return closed_; }
  // Shows the window and brings it to the front.
  void show();

 private:
  friend class Control;
  void focusFromProgram(Control& control);

  Application& application_;
  std::string caption_;
  bool mainWindow_;
  bool scrollsPage_ = false;
  Control* focused_ = nullptr;
  bool closed_ = false;
  std::vector<Shortcut> shortcuts_;
};
