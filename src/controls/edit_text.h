// SPDX-License-Identifier: GPL-3.0-or-later
// The editable one-line text of text fields and combo boxes: text, selection and the edits a user makes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class EditText {
 public:
  const std::string& text() const { return text_; }
  std::size_t selectionStart() const { return selStart_; }
  std::size_t selectionLength() const { return selLength_; }
  std::string selectedText() const { return text_.substr(selStart_, selLength_); }
  // 0 for no limit.
  std::size_t maxLength() const { return maxLength_; }
  void setMaxLength(std::size_t maxLength) { maxLength_ = maxLength; }

  // The program's assignment: never cut; the caret goes to the start.
  void assign(std::string text);
  // Out-of-range values are clamped to the text.
  void select(std::size_t start, std::size_t length);

  // Replaces the selection by as much of `insert` as the maximum length leaves room for, and no more
  // than what stands before its first line break.
  // Returns whether the text changed; with nothing to insert (no room, empty text) nothing changes.
  bool replaceSelection(std::string_view insert);
  // Deletes the selection, or the character before the caret.
  bool backspace();
  // An edit the toolkit made on its own, to be taken as the user action it amounts to: selects the part
  // that differs and gives back what the edit put in its place (a view into `edited`), so that a field
  // can take an insertion as the paste it is, or delete the selection when nothing was put in.
  std::string_view selectEdited(std::string_view edited);

 private:
  std::string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
  std::size_t maxLength_ = 0;
};
