// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the snowman has no byte in Windows-1252, and the literal is converted while compiling.
#include "text/literal.h"

constexpr windows1252::Literal kSnowman{"Schnee ☃"};
