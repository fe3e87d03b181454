// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the controls with an editable one-line text: text fields and the edit part of combo boxes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "controls/control.h"
#include "controls/edit_history.h"
#include "controls/edit_text.h"

class EditingControl : public Control {
 public:
  using Control::Control;

  const std::string& text() const { return edit_.text(); }
  std::size_t selectionStart() const { return edit_.selectionStart(); }
  std::size_t selectionLength() const { return edit_.selectionLength(); }

  // User actions; they do nothing while the control does not accept input.
  void select(std::size_t start, std::size_t length);
  void typeText(const std::string& text);
  // Pasting through the context menu: no key press; cut to the maximum length.
  void paste(const std::string& text);
  // The same with the text as the platform holds it, in UTF-8: the control sees it before any character
  // Windows-1252 cannot hold refuses the paste whole (a coordinate field reads the primes of a position).
  void pasteUtf8(std::string_view text);
  // An edit the toolkit made on its own (the Delete key, its menu's cut, say): the text it left, taken as a
  // deletion or a paste, never as a raw text. No key press.
  void editText(const std::string& text);
  // Undo and redo through the context menu: no key press. The undone or redone text raises the change
  // events a paste raises.
  void undo();
  void redo();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  virtual void typeChar(char key) = 0;

 protected:
  // Backspace, the clipboard keys and undo and redo (see keys.h) on the text; false for any other key.
  // Runs inside the dispatch of the typed character.
  bool typeEditingKey(char key);
  // One of the user's edits: `change` changes the text and says whether it did; a change becomes a step
  // of the history.
  bool userEdit(EditKind kind, const std::function<bool()>& change);
  // The program's assignment: what the user did before cannot be undone into it.
  void clearHistory() { history_.clear(); }
  void assignByProgram(std::string text) {
    clearHistory();
    edit_.assign(std::move(text));
  }
  // After the user changed the text.
  virtual void editedByUser() = 0;
  // A pasted text, or what the toolkit inserted on its own, over the selection.
  virtual void insertPasted(std::string text);
  // A pasted text in UTF-8: as Windows-1252 over the selection, or nothing when the code page cannot hold it.
  virtual void insertPastedUtf8(std::string_view text);

  EditText edit_;

 private:
  void undoOrRedo(bool undo);

  // As a native field does, so that what the user types next replaces the whole text.
  void focusedByProgram() override;

  EditHistory history_;
};
