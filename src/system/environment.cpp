// SPDX-License-Identifier: GPL-3.0-or-later
// Environment variables through getenv.
#include "system/environment.h"

#include <cstdlib>

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}
