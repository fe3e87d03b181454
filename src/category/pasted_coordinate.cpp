// A small scanner and parser for the coordinate notations of web maps, GPS devices and geocaching.
#include "category/pasted_coordinate.h"

#include <vector>

#include "category/number_text.h"

namespace {

// Longer numbers are no coordinate; the limit also keeps the conversion far from overflowing.
constexpr std::size_t kMaxNumberLength = 30;

enum class Kind { Number, Degree, Minute, Second, Letter, Sign, Separator };

struct Token {
  Kind kind;
  std::string text;   // a number with "." as its mark; the letter; "-" or "+"
  bool whole = true;  // a number without decimals
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0; }
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0; }
// The marks as typed and as word processors turn them: ' ‘ ’ ´ ` for minutes, " “ ” for seconds.
bool isMinuteMark(unsigned char c) { return c == '\'' || c == 0x91 || c == 0x92 || c == 0xB4 || c == '`'; }
bool isSecondMark(unsigned char c) { return c == '"' || c == 0x93 || c == 0x94; }

std::optional<std::vector<Token>> scan(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (isBlank(c)) {
      ++at;
    } else if (isDigit(static_cast<char>(c))) {
      Token number{Kind::Number, {}, true};
      while (at < text.size() && isDigit(text[at])) number.text += text[at++];
      // A "." or "," between digits is the decimal mark; a "," elsewhere separates two coordinates.
      if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && isDigit(text[at + 1])) {
        number.text += '.';
        number.whole = false;
        ++at;
        while (at < text.size() && isDigit(text[at])) number.text += text[at++];
      }
      if (number.text.size() > kMaxNumberLength) return std::nullopt;
      tokens.push_back(std::move(number));
    } else if (c == 0xB0 || c == 0xBA) {
      tokens.push_back({Kind::Degree, {}});
      ++at;
    } else if (isMinuteMark(c)) {
      ++at;
      if (at < text.size() && isMinuteMark(static_cast<unsigned char>(text[at]))) {
        tokens.push_back({Kind::Second, {}});
        ++at;
      } else {
        tokens.push_back({Kind::Minute, {}});
      }
    } else if (isSecondMark(c)) {
      tokens.push_back({Kind::Second, {}});
      ++at;
    } else if (c == '-' || c == '+') {
      tokens.push_back({Kind::Sign, std::string(1, static_cast<char>(c))});
      ++at;
    } else if (c == ',' || c == ';') {
      tokens.push_back({Kind::Separator, {}});
      ++at;
    } else if (isLetter(c)) {
      // A hemisphere is one letter on its own: "Nord" or "East" is no coordinate.
      const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      if (std::string_view("NSEOW").find(upper) == std::string_view::npos) return std::nullopt;
      if (at + 1 < text.size() && isLetter(static_cast<unsigned char>(text[at + 1]))) return std::nullopt;
      tokens.push_back({Kind::Letter, std::string(1, upper)});
      ++at;
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// One coordinate as the parser read it, before its axis is known.
struct Reading {
  PastedValue value;
  std::optional<Axis> axis;  // from its hemisphere letter
  bool marked = false;       // a degree mark or a letter: no bare number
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
    }
    if (!letter && is(Kind::Letter)) letter = tokens_[at_++].text[0];
    if (letter) {
      reading.marked = true;
      reading.axis = *letter == 'N' || *letter == 'S' ? Axis::Latitude : Axis::Longitude;
      reading.value.far = *letter == 'S' || *letter == 'W';
    }
    return reading;
  }

 private:
  bool is(Kind kind) const { return isAt(at_, kind); }
  bool isAt(std::size_t at, Kind kind) const { return at < tokens_.size() && tokens_[at].kind == kind; }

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

}  // namespace

std::optional<PastedCoordinates> readPastedCoordinates(std::string_view text, Axis fieldAxis) {
  auto tokens = scan(text);
  if (!tokens) return std::nullopt;
  Parser parser(std::move(*tokens));
  std::vector<Reading> readings;
  while (readings.size() < 2) {
    auto reading = parser.coordinate();
    if (!reading) return std::nullopt;
    readings.push_back(std::move(*reading));
    if (parser.atEnd()) break;
    parser.skip(Kind::Separator);
  }
  if (!parser.atEnd()) return std::nullopt;

  if (readings.size() == 1) {
    Reading& single = readings.front();
    if (!single.marked || (single.axis && *single.axis != fieldAxis)) return std::nullopt;
    single.axis = fieldAxis;
  } else {
    Reading& first = readings[0];
    Reading& second = readings[1];
    // Hemispheres on both or on neither: "1e9" is no "1 E, 9".
    if (first.axis.has_value() != second.axis.has_value()) return std::nullopt;
    if (first.axis && *first.axis == *second.axis) return std::nullopt;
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

std::optional<std::string> withDecimalPoint(std::string_view text) {
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  const auto comma = text.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size() || text.size() > kMaxNumberLength) {
    return std::nullopt;
  }
  std::string number(text);
  number[comma] = '.';
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (i != comma && !isDigit(number[i])) return std::nullopt;
  }
  return number;
}
