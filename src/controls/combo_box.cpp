// SPDX-License-Identifier: GPL-3.0-or-later
// Combo box semantics: picks and typing raise change; the program's assignments raise nothing.
#include "controls/combo_box.h"

#include "text/windows1252.h"

namespace {

// Keeps a combo box's text and its selected entry, which may differ, through program assignments,
// picks and typing. The entries are read by index from an ItemList held by reference, so the list
// must outlive the box. Typing first tries to complete an entry where type-ahead is on and
// otherwise edits the text plainly, which drops the selected entry. State is updated before the
// observer is told, and OnChange comes last.
bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (windows1252::toLower(text[i]) != windows1252::toLower(prefix[i])) return false;
  }
  return true;
}

}  // namespace

ComboBox::ComboBox(Container& parent, std::string name, Bounds bounds, int tabOrder, const ItemList& items,
                   bool typeAhead)
    : EditingControl(ControlKind::ComboBox, &parent, std::move(name), bounds, tabOrder),
      items_(items),
      typeAhead_(typeAhead) {}

void ComboBox::setText(std::string text) {
  assignByProgram(std::move(text));
  notify(Change::Text);
}

void ComboBox::setItemIndex(int index) {
  itemIndex_ = index >= 0 && index < items_.count() ? index : -1;
  if (itemIndex_ >= 0) {
    assignByProgram(items_.text(itemIndex_));
  }
  notify(Change::ItemIndex);
  notify(Change::Text);
}

void ComboBox::itemsChanged(ItemsChange change) {
  // If the list shrinks from five entries to three, index 4 becomes -1 while index 2 stays; the
  // text is left alone in both cases.
  if (itemIndex_ >= items_.count()) itemIndex_ = -1;
  if (itemsObserver_) itemsObserver_(change);
}

void ComboBox::pick(int index) {
  if (!acceptsUserInput() || index < 0 || index >= items_.count()) return;
  dispatch([&] {
    itemIndex_ = index;
    // A pick is no edit of the text: what was typed before cannot be undone into the entry's text.
    assignByProgram(items_.text(index));
    // With the whole text selected, the next typed character replaces it instead of adding to it.
    edit_.select(0, edit_.text().size());
    notify(Change::ItemIndex);
    notify(Change::Text);
    if (OnChange) OnChange();
  });
}

void ComboBox::typeChar(char key) {
  if (!acceptsUserInput()) return;
  dispatch([&] {
    // The cast matters where char is signed: characters from 128 up would be negative there and be
    // dropped as control characters.
    if (typeEditingKey(key) || static_cast<unsigned char>(key) < 32) return;
    if (typeAhead_ && userEdit(EditKind::Typing, [&] { return completeTypedChar(key); })) {
      notify(Change::ItemIndex);
      notify(Change::Text);
      if (OnChange) OnChange();
      return;
    }
    if (userEdit(EditKind::Typing, [&] { return edit_.replaceSelection(std::string(1, key)); })) editedByUser();
  });
}

bool ComboBox::completeTypedChar(char key) {
  const std::string kept = edit_.selectionLength() > 0 ? edit_.text().substr(0, edit_.selectionStart()) : edit_.text();
  const std::string prefix = kept + key;
  for (int i = 0; i < items_.count(); ++i) {
    const std::string entry = items_.text(i);
    if (!startsWithIgnoringCase(entry, prefix)) continue;
    itemIndex_ = i;
    // The typed part keeps the user's case and the rest comes from the first matching entry: "Be"
    // kept, "r" typed and an entry "BERLIN" give "BerLIN" with "LIN" selected, so that the next
    // key replaces the completion.
    edit_.assign(prefix + entry.substr(prefix.size()));
    edit_.select(prefix.size(), entry.size() - prefix.size());
    return true;
  }
  return false;
}

void ComboBox::editedByUser() {
  // Typed text stands for no entry, even if it happens to equal one.
  itemIndex_ = -1;
  notify(Change::ItemIndex);
  notify(Change::Text);
  if (OnChange) OnChange();
}
