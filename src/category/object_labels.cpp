// Object labels and lists of them for the messages after importing and exporting.
#include "category/object_labels.h"

#include <algorithm>

#include "text/windows1252.h"

namespace {

constexpr std::size_t kLabelsShown = 20;

std::string de(std::string_view utf8) { return windows1252::literal(utf8); }

}  // namespace

std::string objectLabel(std::string_view name, std::size_t number) {
  if (name.empty()) return de("Objekt ") + std::to_string(number) + de(" (ohne Namen)");
  return de("„") + std::string(name) + de("“");
}

void appendLabelList(std::string& message, const char* heading, const std::vector<std::string>& labels) {
  message += "\n\n" + de(heading);
  const std::size_t shown = std::min(labels.size(), kLabelsShown);
  for (std::size_t i = 0; i < shown; ++i) message += "\n" + labels[i];
  if (labels.size() > shown) message += de("\nund ") + std::to_string(labels.size() - shown) + de(" weitere");
}
