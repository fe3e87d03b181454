// Text field semantics: key press before the character, change after the text, limits bind typing only.
#include "controls/text_field.h"

#include "controls/container.h"
#include "controls/form.h"
#include "shell/application.h"
#include "shell/platform_services.h"

TextField::TextField(Container& parent, std::string name, Bounds bounds, int tabOrder, std::size_t maxLength)
    : Control(ControlKind::TextField, &parent, std::move(name), bounds, tabOrder) {
  edit_.setMaxLength(maxLength);
}

void TextField::setText(std::string text) {
  if (text == edit_.text()) return;
  edit_.assign(std::move(text));
  changed();
}

void TextField::changed() {
  notify(Change::Text);
  if (OnChange) OnChange();
}

void TextField::select(std::size_t start, std::size_t length) {
  if (!acceptsUserInput()) return;
  edit_.select(start, length);
  notify(Change::Selection);
}

void TextField::typeChar(char key) {
  // Tab and Shift+Tab belong to the window's focus keys: the field never sees them.
  if (!acceptsUserInput() || key == '\t') return;
  dispatch([&] {
    if (OnKeyPress) OnKeyPress(key);
    PlatformServices& platform = form().application().platform();
    switch (key) {
      case 0:
        return;
      case 8:
        if (edit_.backspace()) changed();
        return;
      case 3:
        if (edit_.selectionLength() > 0) platform.setClipboardText(edit_.selectedText());
        return;
      case 24:
        if (edit_.selectionLength() == 0) return;
        platform.setClipboardText(edit_.selectedText());
        if (edit_.backspace()) changed();
        return;
      case 22: {
        // A clipboard text that Windows-1252 cannot hold is refused whole.
        const auto pasted = platform.clipboardText();
        if (pasted && edit_.replaceSelection(*pasted)) changed();
        return;
      }
      default:
        if (static_cast<unsigned char>(key) < 32) return;  // other control characters insert nothing
        if (edit_.replaceSelection(std::string(1, key))) changed();
    }
  });
}

void TextField::typeText(const std::string& text) {
  for (const char c : text) typeChar(c);
}

void TextField::paste(const std::string& text) {
  if (!acceptsUserInput()) return;
  dispatch([&] { pasteOverSelection(text); });
}

void TextField::pasteOverSelection(std::string text) {
  bool handled = false;
  if (OnPaste) OnPaste(text, handled);
  if (!handled && edit_.replaceSelection(text)) changed();
}

void TextField::editText(const std::string& text) {
  if (!acceptsUserInput() || text == edit_.text()) return;
  dispatch([&] {
    // What the toolkit inserted on its own (its context menu's paste, say) is a paste like any other.
    const std::string inserted(edit_.selectEdited(text));
    if (!inserted.empty()) {
      pasteOverSelection(inserted);
    } else if (edit_.selectionLength() > 0 && edit_.backspace()) {
      changed();
    }
  });
}

// As a native field does, so that what the user types next replaces the whole text.
void TextField::focusedByProgram() {
  edit_.select(0, edit_.text().size());
  notify(Change::Selection);
}
