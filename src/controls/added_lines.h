// SPDX-License-Identifier: GPL-3.0-or-later
// The lines added to a line list since its text was read, each in a slot used again once its line is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// A line changed over and over takes one slot, not one per version: a dropped line's memory is given
// back at once and its slot goes to the next line kept. The deque keeps every line in place as slots
// are added, so growing never moves the lines held (nor copies them all at once, a pause at millions).
class AddedLines {
 public:
  static constexpr std::size_t kMaxSlots = std::size_t{1} << 31;

  // The slot the line now has. Throws std::length_error past kMaxSlots lines and std::bad_alloc.
  std::uint32_t keep(std::string line);
  // Gives the line's memory back and its slot free; cannot fail.
  void drop(std::uint32_t slot) noexcept;
  std::string_view at(std::uint32_t slot) const { return slots_[slot]; }
  // The bytes of the lines held.
  std::size_t bytes() const { return bytes_; }

 private:
  std::deque<std::string> slots_;
  std::vector<std::uint32_t> free_;  // room for every slot, so that dropping never allocates
  std::size_t bytes_ = 0;
};
