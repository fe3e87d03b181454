// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text field: change after every change of its text, key press before every typed character.
#pragma once

#include <functional>
#include <string>

#include "controls/editing_control.h"

class TextField : public EditingControl {
 public:
  TextField(Container& parent, std::string name, Bounds bounds, int tabOrder, std::size_t maxLength = 0);

  // The program's assignment: never cut by the maximum length; raises change when the text differs.
  // The field's undo history ends here, also when the text stays.
  void setText(std::string text);
  std::size_t maxLength() const { return edit_.maxLength(); }

  // Raised after the text changed, by the user or by the program.
  std::function<void()> OnChange;
  // Raised for each typed character before it reaches the text; setting it to 0 drops it.
  std::function<void(char& key)> OnKeyPress;
  // Raised for each paste before the text is inserted, with the text in UTF-8 (it may hold characters
  // Windows-1252 cannot); it may change the text, or take the paste over by setting `handled`. A text
  // left with such characters is refused whole.
  std::function<void(std::string& text, bool& handled)> OnPaste;

  // A typed character: printable, or one of the editing keys (keys.h); Tab does nothing.
  // Does nothing while the field does not accept input.
  void typeChar(char key) override;

 private:
  void editedByUser() override { changed(); }
  void changed();
  void insertPasted(std::string text) override;
  void insertPastedUtf8(std::string_view text) override;
};
