// Reading a pasted text as a position or a coordinate in one of the notations people copy around.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Axis { Latitude, Longitude };
enum class Notation { Decimal, DegreesMinutes, DegreesMinutesSeconds };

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

// A pair ("52.520008, 13.404954": latitude first, signed; "N 52° 31.200 E 013° 24.297" and
// 52°31'12.0"N 13°24'17.8"E, hemisphere letters N, S, E, O, W on both) or a single coordinate that
// carries a degree mark or a hemisphere letter, which belongs to the axis of the field pasted into.
// Decimal commas are read as points. Nothing for any other text, for minutes or seconds of 60 or
// more, and for a latitude over 90 or a longitude over 180 degrees.
std::optional<PastedCoordinates> readPastedCoordinates(std::string_view text, Axis fieldAxis);

// A single number with a decimal comma ("8,80717"), written with a point; nothing for other text.
std::optional<std::string> withDecimalPoint(std::string_view text);
