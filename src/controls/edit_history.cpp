// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of a text's history: runs of typing and deleting joined, undone and redone whole.
#include "controls/edit_history.h"

// Records edits as pairs of states, before and after, on an undo and a redo stack. Undo and redo
// move a step from one stack to the other and restore the matching side, text and selection
// together.
void EditHistory::add(EditKind kind, const EditText& before, const EditText& after) {
  redo_.clear();
  const bool runs = kind == EditKind::Typing || kind == EditKind::Deletion;
  const bool joins = runs && run_ == kind && !undo_.empty() && before.selectionLength() == 0 &&
                     undo_.back().after.selectionLength == 0 &&
                     before.selectionStart() == undo_.back().after.selectionStart;
  if (joins) {
    // The step keeps its first "before": typing "a" and then "b" into an empty text leaves one
    // step, from "" to "ab".
    undo_.back().after = stateOf(after);
  } else {
    undo_.push_back({stateOf(before), stateOf(after)});
  }
  // A paste or cut ends the run, so typing after it starts a new step.
  run_ = runs ? std::optional(kind) : std::nullopt;
}

void EditHistory::undo(EditText& text) {
  if (undo_.empty()) return;
  restore(undo_.back().before, text);
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  // Without this, typing after an undo could join an older step.
  run_.reset();
}

void EditHistory::redo(EditText& text) {
  if (redo_.empty()) return;
  restore(redo_.back().after, text);
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  run_.reset();
}

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
  run_.reset();
}

EditHistory::State EditHistory::stateOf(const EditText& text) {
  return {text.text(), text.selectionStart(), text.selectionLength()};
}

void EditHistory::restore(const State& state, EditText& text) {
  text.assign(state.text);
  text.select(state.selectionStart, state.selectionLength);
}
