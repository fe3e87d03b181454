// SPDX-License-Identifier: GPL-3.0-or-later
// The process's environment variables.
#pragma once

#include <optional>
#include <string>

// The variable's value; nothing where it is not set.
std::optional<std::string> environmentVariable(const char* name);
