// SPDX-License-Identifier: GPL-3.0-or-later
// The user's edits of a one-line text: selecting, the editing keys, pasting and the toolkit's own edits.
#include "controls/editing_control.h"

#include "controls/application.h"
#include "controls/form.h"
#include "controls/keys.h"
#include "controls/platform_services.h"
#include "text/windows1252.h"

void EditingControl::select(std::size_t start, std::size_t length) {
  if (!acceptsUserInput()) return;
  edit_.select(start, length);
  notify(Change::Selection);
}

void EditingControl::typeText(const std::string& text) {
  for (const char c : text) typeChar(c);
}

void EditingControl::paste(const std::string& text) {
  if (!acceptsUserInput()) return;
  dispatch([&] { insertPasted(text); });
}

void EditingControl::pasteUtf8(std::string_view text) {
  if (!acceptsUserInput()) return;
  dispatch([&] { insertPastedUtf8(text); });
}

void EditingControl::editText(const std::string& text) {
  if (!acceptsUserInput() || text == edit_.text()) return;
  dispatch([&] {
    // What the toolkit inserted on its own (its context menu's paste, say) is a paste like any other.
    const std::string inserted(edit_.selectEdited(text));
    if (!inserted.empty()) {
      insertPasted(inserted);
    } else if (edit_.selectionLength() > 0 && userEdit(EditKind::Deletion, [&] { return edit_.backspace(); })) {
      editedByUser();
    }
  });
}

void EditingControl::undo() {
  if (!acceptsUserInput() || !canUndo()) return;
  dispatch([&] { undoOrRedo(true); });
}

void EditingControl::redo() {
  if (!acceptsUserInput() || !canRedo()) return;
  dispatch([&] { undoOrRedo(false); });
}

void EditingControl::undoOrRedo(bool undo) {
  if (undo ? !history_.canUndo() : !history_.canRedo()) return;
  if (undo) {
    history_.undo(edit_);
  } else {
    history_.redo(edit_);
  }
  editedByUser();
}

bool EditingControl::userEdit(EditKind kind, const std::function<bool()>& change) {
  const EditText before = edit_;
  if (!change()) return false;
  history_.add(kind, before, edit_);
  return true;
}

void EditingControl::insertPasted(std::string text) {
  if (userEdit(EditKind::Paste, [&] { return edit_.replaceSelection(text); })) editedByUser();
}

void EditingControl::insertPastedUtf8(std::string_view text) {
  if (auto bytes = windows1252::fromUtf8(text)) insertPasted(std::move(*bytes));
}

bool EditingControl::typeEditingKey(char key) {
  PlatformServices& platform = form().application().platform();
  switch (key) {
    case keys::kBackspace:
      if (userEdit(EditKind::Deletion, [&] { return edit_.backspace(); })) editedByUser();
      return true;
    case keys::kCopy:
      if (edit_.selectionLength() > 0) platform.setClipboardText(edit_.selectedText());
      return true;
    case keys::kCut:
      if (edit_.selectionLength() == 0) return true;
      platform.setClipboardText(edit_.selectedText());
      if (userEdit(EditKind::Cut, [&] { return edit_.backspace(); })) editedByUser();
      return true;
    case keys::kPaste: {
      // A clipboard text that Windows-1252 cannot hold is refused whole.
      // The base's paste: a key's paste is no pasted text for a field's own paste rules.
      if (const auto pasted = platform.clipboardText()) EditingControl::insertPasted(*pasted);
      return true;
    }
    case keys::kUndo:
      undoOrRedo(true);
      return true;
    case keys::kRedo:
      undoOrRedo(false);
      return true;
    default:
      return false;
  }
}

void EditingControl::focusedByProgram() {
  edit_.select(0, edit_.text().size());
  notify(Change::Selection);
}
