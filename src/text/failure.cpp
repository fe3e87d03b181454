// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the placeholders of the German failure messages.
#include "text/failure.h"

// Fills a pattern in a single pass from left to right, so inserted text is never searched for
// placeholders.
std::string fillMessage(std::string_view pattern, const std::string& argument) {
  return fillMessage(pattern, std::initializer_list<std::string_view>{argument});
}

std::string fillMessage(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string message;
  auto argument = arguments.begin();
  for (std::size_t at = 0;;) {
    const std::size_t placeholder = pattern.find("%s", at);
    // When arguments run out, the rest is copied unchanged: "%s: %s" with only "a" gives "a: %s".
    // Surplus arguments are ignored.
    if (placeholder == std::string_view::npos || argument == arguments.end()) {
      message += pattern.substr(at);
      return message;
    }
    message += pattern.substr(at, placeholder - at);
    message += *argument++;
    at = placeholder + 2;
  }
}
