// SPDX-License-Identifier: GPL-3.0-or-later
// Literals converted to Windows-1252 while compiling: the checks run in the compiler.
#include <gtest/gtest.h>

#include "support/german_text.h"
#include "text/literal.h"
#include "text/windows1252.h"

namespace {

using windows1252::Literal;

static_assert(std::string_view(Literal("abc")) == "abc");
static_assert(std::string_view(Literal("Mühle €")) == "M\xFChle \x80");
static_assert(std::string_view(Literal("")).empty());

TEST(Literal, AgreesWithTheRunTimeConversion) {
  EXPECT_EQ(std::string(Literal("Öffnen – „Straße“ ‰ Ÿ")), de("Öffnen – „Straße“ ‰ Ÿ"));
}

}  // namespace
