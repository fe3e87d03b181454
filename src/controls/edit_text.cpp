// SPDX-License-Identifier: GPL-3.0-or-later
// Typing, pasting and deleting in a one-line text, within its maximum length.
#include "controls/edit_text.h"

#include <algorithm>

void EditText::assign(std::string text) {
  text_ = std::move(text);
  selStart_ = 0;
  selLength_ = 0;
}

void EditText::select(std::size_t start, std::size_t length) {
  selStart_ = std::min(start, text_.size());
  selLength_ = std::min(length, text_.size() - selStart_);
}

bool EditText::replaceSelection(std::string_view insert) {
  // A one-line text takes a pasted text up to its first line break (or NUL): such a character in a
  // field would split its object line in the category file.
  insert = insert.substr(0, insert.find_first_of(std::string_view("\r\n\0", 3)));
  if (maxLength_ > 0) {
    const std::size_t kept = text_.size() - selLength_;  // a text set by the program may be longer
    const std::size_t room = maxLength_ > kept ? maxLength_ - kept : 0;
    insert = insert.substr(0, room);
  }
  if (insert.empty()) return false;
  text_.replace(selStart_, selLength_, insert);
  selStart_ += insert.size();
  selLength_ = 0;
  return true;
}

bool EditText::backspace() {
  if (selLength_ > 0) {
    text_.erase(selStart_, selLength_);
    selLength_ = 0;
    return true;
  }
  if (selStart_ == 0) return false;
  --selStart_;
  text_.erase(selStart_, 1);
  return true;
}

std::string_view EditText::selectEdited(std::string_view edited) {
  const std::string_view before = text_;
  const std::size_t shorter = std::min(before.size(), edited.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == edited[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
    ++suffix;
  }
  select(prefix, before.size() - prefix - suffix);
  return edited.substr(prefix, edited.size() - prefix - suffix);
}
