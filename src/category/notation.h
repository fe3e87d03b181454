// SPDX-License-Identifier: GPL-3.0-or-later
// The notations a coordinate is written in, in the order of the window's coordinate panels.
#pragma once

#include <cstddef>

enum class Notation { Decimal, DegreesMinutesSeconds, DegreesMinutes };

inline constexpr std::size_t kNotationCount = 3;

constexpr std::size_t notationIndex(Notation notation) { return static_cast<std::size_t>(notation); }
