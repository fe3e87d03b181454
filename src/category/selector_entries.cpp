// SPDX-License-Identifier: GPL-3.0-or-later
// Entry i of the object selector stands for line i-1: its text is that line's name.
#include "category/selector_entries.h"

#include "category/object_line.h"

std::string SelectorEntries::text(int index) const {
  if (index == kMarkerEntry) return kNeuMarker;
  if (index < 0 || index >= count()) return {};
  return std::string(lineName(lines_.line(index - 1)));
}
