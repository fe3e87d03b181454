// SPDX-License-Identifier: GPL-3.0-or-later
// Object labels and lists of them for the messages after importing and exporting.
#include "category/object_labels.h"

#include <algorithm>

#include "text/failure.h"
#include "text/messages.h"

namespace {

// Builds the texts that name objects in messages: single labels, and lists capped at this many
// lines so that a long one ends in a count.
constexpr std::size_t kLabelsShown = 20;

}  // namespace

std::string objectLabel(std::string_view name, std::size_t number) {
  if (name.empty()) return fillMessage(messages::kObjectWithoutName, std::to_string(number));
  return fillMessage(messages::kObjectLabel, {name});
}

void appendLabelList(std::string& message, std::string_view heading, const std::vector<std::string>& labels) {
  message += "\n\n";
  message += heading;
  const std::size_t shown = std::min(labels.size(), kLabelsShown);
  for (std::size_t i = 0; i < shown; ++i) message += "\n" + labels[i];
  // Of 23 labels, 20 are listed and the last line counts 3; exactly 20 get no such line.
  if (labels.size() > shown)
    message += "\n" + fillMessage(messages::kMoreObjects, std::to_string(labels.size() - shown));
}
