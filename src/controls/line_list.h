// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a multi-line text: one text read from a file plus the lines edited since, indexed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/added_lines.h"
#include "controls/item_list.h"
#include "controls/line_splitter.h"
#include "system/text_buffer.h"

// A text taken in piece by piece, as a file is read, and split into lines on the way; a line list takes
// it whole. Taking a chunk right after reading it splits it while it is still in the cache.
class LoadedText {
 public:
  LoadedText() = default;
  // A text at hand whole, taken and finished; throws as take and finish do.
  static LoadedText whole(std::string_view text);
  // The part of a longer text from byte `from` on, taken on a thread of its own beside the others; a
  // part before the last ends at a multiple of 2 MiB (see TextBuffer::joined).
  explicit LoadedText(std::size_t from);
  // One text of the parts taken side by side, in order, finished: the parts after one ended by a
  // NUL are left out. Throws std::bad_alloc when memory runs out.
  static LoadedText joined(std::vector<LoadedText> parts);

  // Takes the text's next bytes; see LineSplitter::take. Throws std::bad_alloc when memory runs out.
  std::size_t take(std::string_view bytes);
  bool ended() const { return splitter_.ended(); }
  void expect(std::size_t bytes) { splitter_.expect(bytes); }
  // Everything that can fail before a line list takes the text: afterwards taking it cannot fail.
  void finish();
  // The bytes taken, readable once finished.
  const TextBuffer& bytes() const { return bytes_; }
  // The file the bytes are the text of, as it was when reading began.
  void setSource(TextSource source) { bytes_.setSource(std::move(source)); }

 private:
  friend class LineList;
  LineSplitter splitter_;
  TextBuffer bytes_;
  LineSplitter::Lines lines_;
  bool finished_ = false;
};

class LineList {
 public:
  int count() const { return static_cast<int>(refs_.size()); }
  // Line k, whole; the empty text for any k outside 0 .. count()-1. Appending keeps every view
  // valid. Replacing or removing a line ends the views of that line and of every line read (the
  // change may reclaim the room of the lines dropped, which moves the lines read); views of the other
  // added lines stay valid. Taking another text and clearing end every view.
  std::string_view line(int k) const;

  void append(std::string line);
  void replace(int k, std::string line);
  void remove(int k);
  // Removes every line and gives their memory back.
  void clear();

  // Takes a text read whole: CR LF, LF and CR each end a line, a break at the very end starts no
  // further line, and a NUL byte ends the text.
  void assign(LoadedText text);
  void assignText(std::string_view text);
  // The text as a file holds it: CR LF between lines and after the last one, except where the
  // text read had no break after its last line and that line is still the last.
  void writeText(const std::function<void(std::string_view chunk)>& sink) const;
  // The same, the long runs of lines read that stand as they were read handed to `send` as a stretch of
  // the text read (offset and size), to be copied by the system without passing through the program.
  using StretchSink = std::function<void(const TextBuffer& text, std::size_t offset, std::size_t size)>;
  void writeText(const std::function<void(std::string_view chunk)>& sink, const StretchSink& send) const;
  std::string text() const;
  // The text last taken whole, as it was read; not sealed after clear().
  const TextBuffer& textRead() const { return loaded_; }

  // The bytes held for the lines: the text read, lines dropped from it included until their room is
  // reclaimed, and the lines added since. Never more than about twice the text a save writes.
  std::size_t heldBytes() const { return loaded_.view().size() + added_.bytes(); }

  // Told of every change, with the index of the line concerned.
  void setObserver(std::function<void(ItemsChange)> observer) { observer_ = std::move(observer); }

 private:
  std::uint32_t keep(std::string line);
  void drop(std::uint32_t ref);
  void makeRoomToDrop();
  std::size_t extentRead(std::uint32_t ref) const;
  void reclaimWhenWorthIt() noexcept;
  void compactLinesRead();
  std::size_t lastOfRun(std::size_t k, const std::vector<std::uint32_t>& droppedInOrder) const;
  void notify(ItemsChange::Kind kind, int index) const {
    if (observer_) observer_({kind, index});
  }

  // Each line is one 32-bit reference: where it starts in the text read, or, with the top bit set,
  // the slot of a line added since. Four bytes a line keep the index at a few percent of the
  // text (a view of each line would take sixteen); the end of a line read is found again by looking
  // for its break, a few dozen bytes on, which costs less than a page fault per 256 lines would.
  static constexpr std::uint32_t kAdded = 0x80000000u;

  // Lines dropped from the text read still take their room in it. Once they outweigh the lines
  // still in the list, the lines read that are left move into a new text of their own, in order and
  // each with a CR LF, and the old text goes (compactLinesRead). That rewrites the whole index, so it
  // happens only when the bytes dropped since the last time exceed the bytes left: its cost, one pass
  // over what is left, is at most that of what was dropped, and editing a few objects at a time
  // never comes near it. Added lines give their memory back as they are dropped (AddedLines).
  TextBuffer loaded_;                // the text read, or the lines left of it once reclaimed
  std::size_t droppedBytes_ = 0;     // bytes of loaded_ whose lines were dropped, breaks included
  AddedLines added_;                 // lines appended or replaced since
  std::vector<std::uint32_t> refs_;  // one per line, in order
  // Where the lines read that were removed or replaced since started. The lines read keep their order,
  // so two of them that follow each other in the list stand side by side in the text read unless a
  // line between them was dropped: a save writes each such run whole instead of line by line.
  std::vector<std::uint32_t> dropped_;
  bool crLfOnly_ = true;  // the text read breaks every line with CR LF, as a save writes them
  bool endsWithBreak_ = true;
  std::function<void(ItemsChange)> observer_;
};
