// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a position or a coordinate from a text as people copy it around: notations, marks, map addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "category/notation.h"

enum class Axis { Latitude, Longitude };
// What a field pasted into holds of its coordinate.
enum class FieldPart { Degrees, MinutesOrSeconds };

// One coordinate as written, unsigned, with "." as decimal mark.
struct PastedValue {
  Notation notation = Notation::Decimal;
  std::string degrees;
  std::string minutes;  // DegreesMinutes and DegreesMinutesSeconds
  std::string seconds;  // DegreesMinutesSeconds
  // West or south; nothing where the text gave neither a hemisphere nor a sign.
  std::optional<bool> far;
};

// A position fills both; a single coordinate one of them.
struct PastedCoordinates {
  std::optional<PastedValue> latitude;
  std::optional<PastedValue> longitude;
};

// The texts are UTF-8: the primes and double primes of typesetting (′ ″ ʹ ʺ), the quotes word
// processors make of ' and " (’ ‘ ” “), ´ and ` are minute and second marks, ° º ˚ degree marks,
// "−" a minus; blanks include the no-break and thin spaces.
//
// A position: a pair ("52.520008, 13.404954", "52.520008 / 13.404954": latitude first, signed;
// "N 52° 31.200 E 013° 24.297", "N 52 31.200 E 013 24.297" and 52°31′12″N 13°24′18″E, hemisphere
// letters N, S, E, O, W on both), a geo URI or the address of a web map (position_address.h). A single
// coordinate carrying a degree mark or a hemisphere letter, and in a degree field also a signed number
// ("-8,80717"), belongs to the axis of the field pasted into. Decimal commas are read as points.
// Nothing for any other text: a sign beside a
// hemisphere letter ("-52.5 N", "N -52.5"), a comma between digits that could be the decimal mark or
// the separator ("1,2,3"), two bare numbers with only blanks between them unless both have decimals
// ("52 31.200"), minutes or seconds of 60 or more, a latitude over 90 or a longitude over 180 degrees.
std::optional<PastedCoordinates> readPastedCoordinates(std::string_view utf8, Axis fieldAxis, FieldPart fieldPart);

// One coordinate of a known axis as a table cell holds it, in UTF-8: what a paste reads as a single
// coordinate, and a bare number too. Its hemisphere letter must name that axis. `far` is always set.
std::optional<PastedValue> readCoordinate(std::string_view utf8, Axis axis);

// The value in signed decimal degrees, "-" for west and south: decimal degrees as written, the others
// as the decimal-degree text of the value they name (cut after the fifth decimal, as a line holds it).
std::string signedDecimalText(const PastedValue& value);

// A single number with a decimal comma ("8,80717"), written with a point; nothing for other text.
std::optional<std::string> withDecimalPoint(std::string_view utf8);
