// SPDX-License-Identifier: GPL-3.0-or-later
// Text field semantics: key press before the character, change after the text, limits bind typing only.
#include "controls/text_field.h"

#include "controls/keys.h"
#include "text/windows1252.h"

TextField::TextField(Container& parent, std::string name, Bounds bounds, int tabOrder, std::size_t maxLength)
    : EditingControl(ControlKind::TextField, &parent, std::move(name), bounds, tabOrder) {
  edit_.setMaxLength(maxLength);
}

void TextField::setText(std::string text) {
  if (text == edit_.text()) return clearHistory();
  assignByProgram(std::move(text));
  changed();
}

void TextField::changed() {
  notify(Change::Text);
  if (OnChange) OnChange();
}

void TextField::typeChar(char key) {
  // Tab and Shift+Tab belong to the window's focus keys: the field never sees them.
  if (!acceptsUserInput() || key == keys::kTab) return;
  dispatch([&] {
    if (OnKeyPress) OnKeyPress(key);
    if (key == keys::kNone || typeEditingKey(key)) return;
    if (static_cast<unsigned char>(key) < 32) return;  // other control characters insert nothing
    if (userEdit(EditKind::Typing, [&] { return edit_.replaceSelection(std::string(1, key)); })) changed();
  });
}

void TextField::insertPasted(std::string text) { insertPastedUtf8(windows1252::toUtf8(text)); }

void TextField::insertPastedUtf8(std::string_view utf8) {
  std::string text(utf8);
  bool handled = false;
  if (OnPaste) OnPaste(text, handled);
  if (handled) return;
  // The base's paste, not the virtual one, which would come back here.
  if (auto bytes = windows1252::fromUtf8(text)) EditingControl::insertPasted(std::move(*bytes));
}
