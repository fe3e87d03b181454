// An editable combo box: text and selected entry are separate; change is raised by the user only.
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"
#include "controls/edit_text.h"
#include "controls/item_list.h"

class ComboBox : public Control {
 public:
  ComboBox(Container& parent, std::string name, Bounds bounds, int tabOrder, const ItemList& items, bool typeAhead);

  const std::string& text() const { return edit_.text(); }
  // Sets the text only; the selection stays. Raises nothing.
  void setText(std::string text);
  const ItemList& items() const { return items_; }
  int itemIndex() const { return itemIndex_; }
  // Selects the entry and shows its text (-1: none, text unchanged). Raises nothing.
  void setItemIndex(int index);
  bool typeAhead() const { return typeAhead_; }
  std::size_t selectionStart() const { return edit_.selectionStart(); }
  std::size_t selectionLength() const { return edit_.selectionLength(); }

  // The owner of the entries tells of their changes; raises nothing.
  void itemsChanged(ItemsChange change);
  void setItemsObserver(std::function<void(ItemsChange)> observer) { itemsObserver_ = std::move(observer); }

  // Raised by the user only: after a pick from the list, or after the text was edited by typing.
  std::function<void()> OnChange;

  // User actions; they do nothing while the combo box does not accept input.
  void pick(int index);
  void select(std::size_t start, std::size_t length);
  // A typed character in the edit part (Backspace as 8), with type-ahead where it is on.
  void typeChar(char key);
  void typeText(const std::string& text);
  void paste(const std::string& text);
  // An edit the toolkit made on its own, taken as a deletion or a paste (see TextField::editText).
  void editText(const std::string& text);

 private:
  bool completeTypedChar(char key);
  void editedByUser();
  void focusedByProgram() override;

  EditText edit_;
  const ItemList& items_;
  int itemIndex_ = -1;
  bool typeAhead_;
  std::function<void(ItemsChange)> itemsObserver_;
};
