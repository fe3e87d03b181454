// SPDX-License-Identifier: GPL-3.0-or-later
// The object selector's entries: the new-object marker, then the name of each line, read on demand.
#pragma once

#include <string>

#include "controls/item_list.h"
#include "controls/line_list.h"
#include "text/messages.h"

// The place of the marker among the object selector's entries; it stands for a new object and has no line.
inline constexpr int kMarkerEntry = 0;
inline const std::string kNeuMarker{messages::kNewObjectMarker};

class SelectorEntries : public ItemList {
 public:
  explicit SelectorEntries(const LineList& lines) : lines_(lines) {}
  int count() const override { return lines_.count() + 1; }
  std::string text(int index) const override;

 private:
  const LineList& lines_;
};
