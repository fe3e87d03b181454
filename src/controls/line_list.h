// The lines of a multi-line text: one buffer read from a file plus the lines edited since, indexed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/item_list.h"

class LineList {
 public:
  int count() const { return static_cast<int>(lines_.size()); }
  // Line k, whole; the empty text for any k outside 0 .. count()-1.
  std::string_view line(int k) const;

  void append(std::string line);
  void replace(int k, std::string line);
  void remove(int k);
  void clear();

  // Takes a file's text: CR LF, LF and CR each end a line, a break at the very end starts no
  // further line, and a NUL byte ends the text.
  void assignText(std::string text);
  // The text as a file holds it: CR LF between lines and after the last one, except where the
  // text read had no break after its last line and that line is still the last.
  void writeText(const std::function<void(std::string_view chunk)>& sink) const;
  std::string text() const;

  // Told of every change, with the index of the line concerned.
  void setObserver(std::function<void(ItemsChange)> observer) { observer_ = std::move(observer); }

 private:
  std::string_view keep(std::string line);
  void notify(ItemsChange::Kind kind, int index) const {
    if (observer_) observer_({kind, index});
  }

  std::string loaded_;              // the text last read, never changed until the next read
  std::deque<std::string> edited_;  // lines appended or replaced since; a deque keeps them in place
  std::vector<std::string_view> lines_;
  bool endsWithBreak_ = true;
  std::function<void(ItemsChange)> observer_;
};
