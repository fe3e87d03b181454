// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts with "." as decimal mark, read and written by our own rules, independent of any locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a number to the nearest 80-bit extended value: blanks around it, an optional sign, digits with
// at most one "." among them (a lone "." is 0), an optional exponent ("E" or "e", sign, digits).
// Anything else fails with "'%s' ist kein gültiger Gleitkommawert".
long double readNumber(std::string_view text);

// The value readNumber gives, or nothing where it would fail: a check that never fails.
std::optional<long double> numberValue(std::string_view text);

// A decimal number as GPX, KML and tables write it: blanks around it, an optional sign, digits with at
// most one "." among them, no exponent, at most 64 characters. Nothing for any other text: a check
// that never fails.
std::optional<long double> readPlainDecimal(std::string_view text);

// Reads a whole number: optional blanks before, an optional sign, digits only, within 32 bits.
// Anything else fails with "'%s' ist kein gültiger Integerwert".
std::int32_t readWholeNumber(std::string_view text);

// Decimal digits without leading zeros ("0" for zero), "-" before a negative value.
std::string writeWholeNumber(std::int64_t value);

// At least one digit before the ".", exactly `decimals` after it, rounded half away from zero on the
// exact binary value (the formats "0.00" and "0.0000").
std::string writeFixed(long double value, int decimals);

// The decimal-degree text: 15 significant digits rounded half away from zero on the exact value,
// fixed-point without trailing zeros, then cut after the fifth decimal.
std::string DezimalgradText(long double degrees);
