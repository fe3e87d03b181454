// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the lines of a text while it is read, piece by piece: where each line starts.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "system/break_search.h"

class LineSplitter {
 public:
  LineSplitter() = default;
  // Splits the part of a text from byte `from` on, read beside the parts before it; see follow.
  explicit LineSplitter(std::size_t from);

  // The longest text split: the line list counts its lines in an int (the selector one more) and places
  // them by 31-bit offsets; every line takes at least one byte, so a text of this size fits both.
  static constexpr std::size_t kMaxSize = INT_MAX - 1;

  // Takes the text's next bytes and gives back how many it took: fewer than given where a NUL ends the
  // text, after which nothing belongs to it. Throws std::length_error past kMaxSize and std::bad_alloc
  // when the starts cannot be held.
  std::size_t take(std::string_view bytes);
  bool ended() const { return ended_; }
  // Room for the starts of a text of about this many bytes, so that they are not copied as they grow.
  void expect(std::size_t bytes);

  // Takes on the lines of the part that follows this one's bytes, split by a splitter of its own from
  // where these end: its starts go after these, and an LF first in it completes a CR last in these.
  // Nothing may follow a text ended by a NUL.
  void follow(LineSplitter&& next);

  // CR LF, LF and CR each end a line; a break at the very end starts no further line. Ends the split.
  struct Lines {
    std::vector<std::uint32_t> starts;  // one offset per line
    bool endsWithBreak = true;
    bool crLfOnly = true;  // every break a CR LF, so that the text's lines stand as a file holds them
  };
  Lines finish();

 private:
  const char* takeBlocks(const char* begin, const char* end);

  std::vector<std::uint32_t> starts_{0};
  std::size_t size_ = 0;
  std::size_t from_ = 0;            // where the part split here starts in the text
  std::size_t afterCr_ = SIZE_MAX;  // the offset just after the last CR, where an LF completes a CR LF
  std::size_t lonelyBreaks_ = 0;    // CRs not yet completed by their LF, and LFs without a CR
  bool ended_ = false;
  bool startsWithLf_ = false;  // its first byte, for the part before it
};
