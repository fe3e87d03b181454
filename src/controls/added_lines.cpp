// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping added lines in slots that are used again.
#include "controls/added_lines.h"

#include <stdexcept>
#include <utility>

std::uint32_t AddedLines::keep(std::string line) {
  const std::size_t size = line.size();
  std::uint32_t slot = 0;
  if (!free_.empty()) {
    slot = free_.back();
    slots_[slot] = std::move(line);
    free_.pop_back();
  } else {
    if (slots_.size() >= kMaxSlots) throw std::length_error("too many lines added");
    if (free_.capacity() <= slots_.size()) free_.reserve(2 * slots_.size() + 16);
    slots_.push_back(std::move(line));
    slot = static_cast<std::uint32_t>(slots_.size() - 1);
  }
  bytes_ += size;
  return slot;
}

void AddedLines::drop(std::uint32_t slot) noexcept {
  bytes_ -= slots_[slot].size();
  // A fresh string, not an emptied one: an emptied string keeps its capacity.
  slots_[slot] = std::string();
  free_.push_back(slot);
}
