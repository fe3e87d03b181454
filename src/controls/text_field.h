// A one-line text field: change after every change of its text, key press before every typed character.
#pragma once

#include <functional>
#include <string>

#include "controls/control.h"
#include "controls/edit_text.h"

class TextField : public Control {
 public:
  TextField(Container& parent, std::string name, Bounds bounds, int tabOrder, std::size_t maxLength = 0);

  const std::string& text() const { return edit_.text(); }
  // The program's assignment: never cut by the maximum length; raises change when the text differs.
  void setText(std::string text);
  std::size_t maxLength() const { return edit_.maxLength(); }
  std::size_t selectionStart() const { return edit_.selectionStart(); }
  std::size_t selectionLength() const { return edit_.selectionLength(); }

  // Raised after the text changed, by the user or by the program.
  std::function<void()> OnChange;
  // Raised for each typed character before it reaches the text; setting it to 0 drops it.
  std::function<void(char& key)> OnKeyPress;
  // Raised for each paste before the text is inserted; it may change the text, or take the paste over
  // by setting `handled`.
  std::function<void(std::string& text, bool& handled)> OnPaste;

  // User actions; they do nothing while the field does not accept input.
  void select(std::size_t start, std::size_t length);
  // A typed character: printable, Backspace (8), or Ctrl+C, Ctrl+V, Ctrl+X (3, 22, 24). Tab (9) does nothing.
  void typeChar(char key);
  void typeText(const std::string& text);
  // Pasting through the context menu: no key press; cut to the maximum length, unless OnPaste took it.
  void paste(const std::string& text);
  // An edit the toolkit made on its own (the Delete key, undo, say): the text it left, taken as a
  // deletion or a paste, never as a raw text. No key press.
  void editText(const std::string& text);

 private:
  void changed();
  void pasteOverSelection(std::string text);
  void focusedByProgram() override;

  EditText edit_;
};
