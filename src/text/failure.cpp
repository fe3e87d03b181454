// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the placeholders of the German failure messages.
#include "text/failure.h"

std::string fillMessage(std::string_view pattern, const std::string& argument) {
  std::string message(pattern);
  const auto at = message.find("%s");
  if (at == std::string::npos) return message;
  return message.replace(at, 2, argument);
}
