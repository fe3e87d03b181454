// SPDX-License-Identifier: GPL-3.0-or-later
// A context menu of the window model: its entries, and the event that lets the window prepare them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Form;

class MenuItem {
 public:
  explicit MenuItem(std::string caption) : caption_(std::move(caption)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& caption() const { return caption_; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  std::function<void()> OnClick;

 private:
  std::string caption_;
  bool visible_ = true;
};

class PopupMenu {
 public:
  PopupMenu(Form& owner, std::vector<MenuItem*> items) : owner_(owner), items_(std::move(items)) {}
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  const std::vector<MenuItem*>& items() const { return items_; }
  // The entries the menu shows once it has popped up; none means that no menu appears.
  std::vector<MenuItem*> visibleItems() const;

  // Raised before the menu shows, so that the window can show or hide entries.
  std::function<void()> OnPopup;

  // User actions: the menu is asked for (a right click on a control that has it), and an entry is chosen.
  void popUp();
  void choose(MenuItem& item);

 private:
  Form& owner_;
  std::vector<MenuItem*> items_;
};
