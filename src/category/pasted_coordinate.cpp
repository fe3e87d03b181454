// SPDX-License-Identifier: GPL-3.0-or-later
// A small scanner and parser for the coordinate notations of web maps, GPS devices, geocaching and tables.
#include "category/pasted_coordinate.h"

#include <vector>

#include "category/coordinate_texts.h"
#include "category/number_text.h"
#include "category/position_address.h"
#include "text/windows1252.h"

namespace {

enum class Kind { Number, Degree, Minute, Second, Letter, Sign, Separator };

struct Token {
  Kind kind;
  std::string text;           // a number with "." as its mark; the letter; "-" or "+"
  bool whole = true;          // a number without decimals
  bool decimalComma = false;  // a number whose decimal mark was a comma
};

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Besides the ASCII blanks: the no-break space, the spaces of typesetting (the thin one among them) and
// the narrow no-break space.
bool isBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F;
}
bool isLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// The degree sign, the masculine ordinal that keyboards put next to it, and the ring above.
bool isDegreeMark(char32_t c) { return c == 0xB0 || c == 0xBA || c == 0x2DA; }
// ' and the prime, the modifier prime, the quotes word processors turn ' into, the acute and the grave.
bool isMinuteMark(char32_t c) {
  return c == '\'' || c == 0x2032 || c == 0x2B9 || c == 0x2019 || c == 0x2018 || c == 0xB4 || c == '`';
}
// " and the double prime, the modifier double prime and the quotes word processors turn " into.
bool isSecondMark(char32_t c) { return c == '"' || c == 0x2033 || c == 0x2BA || c == 0x201D || c == 0x201C; }
// "-" and the minus sign of typesetting.
bool isMinus(char32_t c) { return c == '-' || c == 0x2212; }

// The tokens of a text; nothing when it holds anything else, or when a comma between digits could be
// the decimal mark as well as the separator ("1,2,3" is 1.2 and 3, or 1 and 2.3).
std::optional<std::vector<Token>> scan(std::u32string_view text) {
  std::vector<Token> tokens;
  bool commaMarks = false;
  bool commaSeparates = false;
  std::size_t at = 0;
  const auto digitAfter = [&](std::size_t k) { return k + 1 < text.size() && isDigit(text[k + 1]); };
  while (at < text.size()) {
    const char32_t c = text[at];
    if (isBlank(c)) {
      ++at;
    } else if (isDigit(c)) {
      Token number{Kind::Number, {}};
      while (at < text.size() && isDigit(text[at])) number.text += static_cast<char>(text[at++]);
      // A "." or "," between digits is the decimal mark; a "," elsewhere separates two coordinates.
      if (at < text.size() && (text[at] == '.' || text[at] == ',') && digitAfter(at)) {
        number.decimalComma = text[at] == ',';
        commaMarks = commaMarks || number.decimalComma;
        number.text += '.';
        number.whole = false;
        ++at;
        while (at < text.size() && isDigit(text[at])) number.text += static_cast<char>(text[at++]);
      }
      if (number.text.size() > kMaxNumberLength) return std::nullopt;
      if (at < text.size() && text[at] == ',' && digitAfter(at)) commaSeparates = true;
      tokens.push_back(std::move(number));
    } else if (isDegreeMark(c)) {
      tokens.push_back({Kind::Degree, {}});
      ++at;
    } else if (isMinuteMark(c)) {
      ++at;
      if (at < text.size() && isMinuteMark(text[at])) {
        tokens.push_back({Kind::Second, {}});
        ++at;
      } else {
        tokens.push_back({Kind::Minute, {}});
      }
    } else if (isSecondMark(c)) {
      tokens.push_back({Kind::Second, {}});
      ++at;
    } else if (isMinus(c) || c == '+') {
      tokens.push_back({Kind::Sign, isMinus(c) ? "-" : "+"});
      ++at;
    } else if (c == ',' || c == ';' || c == '/') {
      tokens.push_back({Kind::Separator, {}});
      ++at;
    } else if (isLetter(c)) {
      // A hemisphere is one letter on its own: "Nord" or "East" is no coordinate.
      const char upper = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
      if (std::string_view("NSEOW").find(upper) == std::string_view::npos) return std::nullopt;
      if (at + 1 < text.size() && isLetter(text[at + 1])) return std::nullopt;
      tokens.push_back({Kind::Letter, std::string(1, upper)});
      ++at;
    } else {
      return std::nullopt;
    }
  }
  if (commaMarks && commaSeparates) return std::nullopt;
  return tokens;
}

std::optional<std::vector<Token>> scanUtf8(std::string_view utf8) {
  const auto text = windows1252::codePointsOfUtf8(utf8);
  if (!text) return std::nullopt;
  return scan(*text);
}

// One coordinate as the parser read it, before its axis is known.
struct Reading {
  PastedValue value;
  std::optional<Axis> axis;  // from its hemisphere letter
  bool marked = false;       // a degree mark or a letter
  bool signedNumber = false;
  bool whole = false;  // a bare whole number
};

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool atEnd() const { return at_ == tokens_.size(); }
  bool skip(Kind kind) {
    if (!is(kind)) return false;
    ++at_;
    return true;
  }

  std::optional<Reading> coordinate() {
    Reading reading;
    std::optional<char> letter;
    if (is(Kind::Letter)) letter = tokens_[at_++].text[0];
    if (is(Kind::Sign)) {
      if (letter) return std::nullopt;  // a hemisphere and a sign contradict or repeat each other
      reading.signedNumber = true;
      reading.value.far = tokens_[at_++].text == "-";
    }
    if (!is(Kind::Number)) return std::nullopt;
    const Token degrees = tokens_[at_++];
    reading.value.degrees = degrees.text;
    if (skip(Kind::Degree)) {
      reading.marked = true;
      // Minutes follow a degree mark, with or without a mark of their own ("N 52° 31.200").
      if (is(Kind::Number) && !isAt(at_ + 1, Kind::Degree)) {
        if (!degrees.whole) return std::nullopt;
        const Token minutes = tokens_[at_++];
        reading.value.minutes = minutes.text;
        reading.value.notation = Notation::DegreesMinutes;
        if (skip(Kind::Minute) && is(Kind::Number) && !isAt(at_ + 1, Kind::Degree)) {
          if (!minutes.whole) return std::nullopt;
          reading.value.seconds = tokens_[at_++].text;
          reading.value.notation = Notation::DegreesMinutesSeconds;
          skip(Kind::Second);
        }
      }
    } else if (const std::size_t run = numbersAhead(); run > 0 && (letter || isAt(at_ + run, Kind::Letter))) {
      // Without any marks ("N 52 31.200", "52 31 12 N") the numbers up to the next hemisphere letter
      // are the minutes and seconds.
      if (run > 2 || !degrees.whole) return std::nullopt;
      const Token minutes = tokens_[at_++];
      reading.value.minutes = minutes.text;
      reading.value.notation = Notation::DegreesMinutes;
      if (run == 2) {
        if (!minutes.whole) return std::nullopt;
        reading.value.seconds = tokens_[at_++].text;
        reading.value.notation = Notation::DegreesMinutesSeconds;
      }
    } else {
      reading.whole = degrees.whole;
    }
    if (!letter && is(Kind::Letter)) {
      if (reading.signedNumber) return std::nullopt;
      letter = tokens_[at_++].text[0];
    }
    if (letter) {
      reading.marked = true;
      reading.whole = false;
      reading.axis = *letter == 'N' || *letter == 'S' ? Axis::Latitude : Axis::Longitude;
      reading.value.far = *letter == 'S' || *letter == 'W';
    }
    return reading;
  }

 private:
  bool is(Kind kind) const { return isAt(at_, kind); }
  bool isAt(std::size_t at, Kind kind) const { return at < tokens_.size() && tokens_[at].kind == kind; }
  std::size_t numbersAhead() const {
    std::size_t run = 0;
    while (isAt(at_ + run, Kind::Number)) ++run;
    return run;
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

// Degrees within the axis' range, minutes and seconds below 60. The texts are digits with at most
// one ".", so reading them cannot fail.
bool inRange(const PastedValue& value, Axis axis) {
  const long double minutes = value.minutes.empty() ? 0 : readNumber(value.minutes);
  const long double seconds = value.seconds.empty() ? 0 : readNumber(value.seconds);
  if (minutes >= 60 || seconds >= 60) return false;
  const long double degrees = readNumber(value.degrees) + minutes / 60 + seconds / 3600;
  return degrees <= (axis == Axis::Latitude ? 90 : 180);
}

Axis other(Axis axis) { return axis == Axis::Latitude ? Axis::Longitude : Axis::Latitude; }

PastedValue decimalValue(const std::string& signedDecimal) {
  const bool far = signedDecimal.starts_with('-');
  return {Notation::Decimal, signedDecimal.substr(far ? 1 : 0), {}, {}, far};
}

std::optional<PastedCoordinates> addressCoordinates(const AddressPosition& position) {
  PastedCoordinates coordinates{decimalValue(position.latitude), decimalValue(position.longitude)};
  if (!inRange(*coordinates.latitude, Axis::Latitude) || !inRange(*coordinates.longitude, Axis::Longitude)) {
    return std::nullopt;
  }
  return coordinates;
}

}  // namespace

std::optional<PastedCoordinates> readPastedCoordinates(std::string_view utf8, Axis fieldAxis, FieldPart fieldPart) {
  if (const auto position = positionInAddress(utf8)) return addressCoordinates(*position);
  auto tokens = scanUtf8(utf8);
  if (!tokens) return std::nullopt;
  Parser parser(std::move(*tokens));
  std::vector<Reading> readings;
  bool separated = false;
  while (readings.size() < 2) {
    auto reading = parser.coordinate();
    if (!reading) return std::nullopt;
    readings.push_back(std::move(*reading));
    if (parser.atEnd()) break;
    separated = parser.skip(Kind::Separator);
  }
  if (!parser.atEnd()) return std::nullopt;

  if (readings.size() == 1) {
    Reading& single = readings.front();
    // A signed number in a minutes or seconds field is no degree value.
    if (!single.marked && !(single.signedNumber && fieldPart == FieldPart::Degrees)) return std::nullopt;
    if (single.axis && *single.axis != fieldAxis) return std::nullopt;
    single.axis = fieldAxis;
  } else {
    Reading& first = readings[0];
    Reading& second = readings[1];
    // Hemispheres on both or on neither: "1e9" is no "1 E, 9".
    if (first.axis.has_value() != second.axis.has_value()) return std::nullopt;
    if (first.axis && *first.axis == *second.axis) return std::nullopt;
    // "52 31.200" is more likely degrees and minutes than a position.
    if (!separated && (first.whole || second.whole)) return std::nullopt;
    if (!first.axis) first.axis = second.axis ? other(*second.axis) : Axis::Latitude;
    if (!second.axis) second.axis = other(*first.axis);
    // A position without hemispheres is signed: no "-" means north and east.
    for (Reading* reading : {&first, &second}) {
      if (!reading->value.far) reading->value.far = false;
    }
  }

  PastedCoordinates coordinates;
  for (Reading& reading : readings) {
    if (!inRange(reading.value, *reading.axis)) return std::nullopt;
    (*reading.axis == Axis::Latitude ? coordinates.latitude : coordinates.longitude) = std::move(reading.value);
  }
  return coordinates;
}

std::optional<PastedValue> readCoordinate(std::string_view utf8, Axis axis) {
  auto tokens = scanUtf8(utf8);
  if (!tokens) return std::nullopt;
  Parser parser(std::move(*tokens));
  auto reading = parser.coordinate();
  if (!reading || !parser.atEnd() || (reading->axis && *reading->axis != axis)) return std::nullopt;
  if (!reading->value.far) reading->value.far = false;
  if (!inRange(reading->value, axis)) return std::nullopt;
  return std::move(reading->value);
}

std::string signedDecimalText(const PastedValue& value) {
  std::string text = value.far.value_or(false) ? "-" : "";
  switch (value.notation) {
    case Notation::Decimal:
      return text + value.degrees;
    case Notation::DegreesMinutes:
      return text + dmDecimalText(value.degrees, value.minutes);
    case Notation::DegreesMinutesSeconds:
      return text + dmsDecimalText(value.degrees, value.minutes, value.seconds);
  }
  return text;
}

std::optional<std::string> withDecimalPoint(std::string_view utf8) {
  const auto tokens = scanUtf8(utf8);
  if (!tokens || tokens->size() != 1 || !tokens->front().decimalComma) return std::nullopt;
  return tokens->front().text;
}
