// Combo box semantics: picks and typing raise change; the program's assignments raise nothing.
#include "controls/combo_box.h"

#include "controls/container.h"
#include "controls/form.h"
#include "shell/application.h"
#include "shell/platform_services.h"
#include "text/windows1252.h"

namespace {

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
    : Control(ControlKind::ComboBox, &parent, std::move(name), bounds, tabOrder),
      items_(items),
      typeAhead_(typeAhead) {}

void ComboBox::setText(std::string text) {
  edit_.assign(std::move(text));
  notify(Change::Text);
}

void ComboBox::setItemIndex(int index) {
  itemIndex_ = index >= 0 && index < items_.count() ? index : -1;
  if (itemIndex_ >= 0) edit_.assign(items_.text(itemIndex_));
  notify(Change::ItemIndex);
  notify(Change::Text);
}

void ComboBox::itemsChanged(ItemsChange change) {
  if (itemIndex_ >= items_.count()) itemIndex_ = -1;
  if (itemsObserver_) itemsObserver_(change);
}

void ComboBox::pick(int index) {
  if (!acceptsUserInput() || index < 0 || index >= items_.count()) return;
  dispatch([&] {
    itemIndex_ = index;
    edit_.assign(items_.text(index));
    edit_.select(0, edit_.text().size());
    notify(Change::ItemIndex);
    notify(Change::Text);
    if (OnChange) OnChange();
  });
}

void ComboBox::select(std::size_t start, std::size_t length) {
  if (!acceptsUserInput()) return;
  edit_.select(start, length);
  notify(Change::Selection);
}

void ComboBox::typeChar(char key) {
  if (!acceptsUserInput()) return;
  dispatch([&] {
    if (key == 8) {
      if (!edit_.backspace()) return;
    } else if (static_cast<unsigned char>(key) < 32) {
      PlatformServices& platform = form().application().platform();
      if (key == 3 && edit_.selectionLength() > 0) platform.setClipboardText(edit_.selectedText());
      if (key == 24 && edit_.selectionLength() > 0) {
        platform.setClipboardText(edit_.selectedText());
        edit_.backspace();
        editedByUser();
      }
      if (key == 22) {
        const auto pasted = platform.clipboardText();
        if (pasted && edit_.replaceSelection(*pasted)) editedByUser();
      }
      return;
    } else if (typeAhead_ && completeTypedChar(key)) {
      notify(Change::ItemIndex);
      notify(Change::Text);
      if (OnChange) OnChange();
      return;
    } else if (!edit_.replaceSelection(std::string(1, key))) {
      return;
    }
    editedByUser();
  });
}

bool ComboBox::completeTypedChar(char key) {
  const std::string kept = edit_.selectionLength() > 0 ? edit_.text().substr(0, edit_.selectionStart()) : edit_.text();
  const std::string prefix = kept + key;
  for (int i = 0; i < items_.count(); ++i) {
    const std::string entry = items_.text(i);
    if (!startsWithIgnoringCase(entry, prefix)) continue;
    itemIndex_ = i;
    edit_.assign(prefix + entry.substr(prefix.size()));
    edit_.select(prefix.size(), entry.size() - prefix.size());
    return true;
  }
  return false;
}

void ComboBox::typeText(const std::string& text) {
  for (const char c : text) typeChar(c);
}

void ComboBox::paste(const std::string& text) {
  if (!acceptsUserInput()) return;
  dispatch([&] {
    if (edit_.replaceSelection(text)) editedByUser();
  });
}

void ComboBox::editText(const std::string& text) {
  if (!acceptsUserInput() || text == edit_.text()) return;
  dispatch([&] {
    if (edit_.applyEdit(text)) editedByUser();
  });
}

// As a native combo box does, so that a name typed next replaces the whole text.
void ComboBox::focusedByProgram() {
  edit_.select(0, edit_.text().size());
  notify(Change::Selection);
}

void ComboBox::editedByUser() {
  itemIndex_ = -1;
  notify(Change::ItemIndex);
  notify(Change::Text);
  if (OnChange) OnChange();
}
