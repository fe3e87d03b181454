// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo steps of one editable text, as a text editor keeps them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "controls/edit_text.h"

// What a user's edit was, which decides the steps: a run of typing, or of deleting, is one step; every
// paste and every cut is one of its own.
enum class EditKind { Typing, Deletion, Paste, Cut };

class EditHistory {
 public:
  // An edit that turned `before` into `after`. Typing, or deleting, on from where the same kind of
  // edit left the caret, with nothing selected, joins that step. Anything undone is out of reach after it.
  void add(EditKind kind, const EditText& before, const EditText& after);
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // Puts the text and its selection back as they were before the last step, or after the last step undone.
  void undo(EditText& text);
  void redo(EditText& text);
  // The program set the text: no step before it leads to it.
  void clear();

 private:
  struct State {
    std::string text;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
  };
  struct Step {
    State before;
    State after;
  };
  static State stateOf(const EditText& text);
  static void restore(const State& state, EditText& text);

  std::vector<Step> undo_;
  std::vector<Step> redo_;
  // The kind of the last step while the next edit may still join it.
  std::optional<EditKind> run_;
};
