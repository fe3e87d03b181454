// Composing an object line from the window's fields and showing one in them.
#include "category/object_line.h"

#include "shell/form1.h"

std::string_view lineName(std::string_view line) {
  const auto comma = line.find(',');
  return comma == std::string_view::npos ? std::string_view() : line.substr(0, comma);
}
