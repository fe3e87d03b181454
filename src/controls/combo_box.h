// SPDX-License-Identifier: GPL-3.0-or-later
// An editable combo box: text and selected entry are separate; change is raised by the user only.
#pragma once

#include <functional>
#include <string>

#include "controls/editing_control.h"
#include "controls/item_list.h"

class ComboBox : public EditingControl {
 public:
  ComboBox(Container& parent, std::string name, Bounds bounds, int tabOrder, const ItemList& items, bool typeAhead);

  // Sets the text only; the selection stays. Raises nothing. Here, as with a pick and the item index,
  // the undo history of the text ends.
  void setText(std::string text);
  const ItemList& items() const { return items_; }
  int itemIndex() const { return itemIndex_; }
  // Selects the entry and shows its text (-1: none, text unchanged). Raises nothing.
  void setItemIndex(int index);
  bool typeAhead() const { return typeAhead_; }

  // The owner of the entries tells of their changes; raises nothing.
  void itemsChanged(ItemsChange change);
  void setItemsObserver(std::function<void(ItemsChange)> observer) { itemsObserver_ = std::move(observer); }

  // Raised by the user only: after a pick from the list, or after the text was edited by typing.
  std::function<void()> OnChange;

  // User actions; they do nothing while the combo box does not accept input.
  void pick(int index);
  // A typed character in the edit part, or one of the editing keys (keys.h), with type-ahead where it is on.
  void typeChar(char key) override;

 private:
  bool completeTypedChar(char key);
  void editedByUser() override;

  const ItemList& items_;
  int itemIndex_ = -1;
  bool typeAhead_;
  std::function<void(ItemsChange)> itemsObserver_;
};
