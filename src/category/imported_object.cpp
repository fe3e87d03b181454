// SPDX-License-Identifier: GPL-3.0-or-later
// Points read from other programs' files turned into object lines, and the report on them.
#include "category/imported_object.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "category/number_text.h"
#include "category/object_labels.h"
#include "text/failure.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

// Turns points read from other programs' files into comma-separated Windows-1252 object lines and
// words the report about them. The reading side uses positionOf, utf8Flaws and takeTexts, which
// sorts the texts of a point into comment and address through setAddress and appendDescription.
// The filled objects then go to categoryOf, which composes one line per object and notes by label
// what had to be altered or was absent. Its result also holds counts that it leaves at their
// defaults, so they must be set before importReport turns the whole into text.
bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }
// The tab is left out because it counts as a blank and is kept. U+0085, U+2028 and U+2029 lie
// above the control range tested here but also break lines.
bool isControl(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x85 || c == 0x2028 || c == 0x2029; }

// Blanks and tabs stay as they are, so that our own exports come back byte for byte; a run of white
// space holding a line break or another control character (a line break would split the object line)
// becomes one blank, or nothing at either end. What Windows-1252 cannot hold becomes "?".
std::string windows1252Text(const QString& text, bool& replaced) {
  // Composing first lets "a" followed by U+0308 become "ä", which Windows-1252 holds; uncomposed,
  // the mark would end as "?". Whole code points rather than UTF-16 units make an emoji one "?"
  // instead of two.
  const QList<uint> codePoints = text.normalized(QString::NormalizationForm_C).toUcs4();
  std::string out;
  std::size_t at = 0;
  while (at < static_cast<std::size_t>(codePoints.size())) {
    std::size_t end = at;
    bool breaking = false;
    // Takes blanks and controls as one run, so a single line break decides for the blanks around
    // it too: "A \n B" becomes "A B", while "A  B" keeps both blanks.
    while (end < static_cast<std::size_t>(codePoints.size()) &&
           (isBlank(codePoints[end]) || isControl(codePoints[end]))) {
      breaking = breaking || isControl(codePoints[end]);
      ++end;
    }
    if (end > at) {
      if (!breaking) {
        for (std::size_t k = at; k < end; ++k) out += static_cast<char>(codePoints[k]);
      } else if (at > 0 && end < static_cast<std::size_t>(codePoints.size())) {
        out += ' ';
      }
      at = end;
      continue;
    }
    const auto byte = windows1252::fromUnicode(codePoints[at++]);
    // The flag is only set here, never cleared, so one flag can gather the losses of several
    // fields.
    if (!byte) replaced = true;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

// What composing an object's line changed in its texts.
struct Replacements {
  bool characters = false;  // by "?"
  bool commas = false;      // by ";"
};

// The comma separates the fields of an object line; one left inside a text would shift the fields
// after it.
std::string withoutCommas(std::string field, Replacements& replacements) {
  if (field.find(',') == std::string::npos) return field;
  replacements.commas = true;
  std::replace(field.begin(), field.end(), ',', ';');
  return field;
}

std::string fieldText(const QString& text, Replacements& replacements) {
  return withoutCommas(windows1252Text(text, replacements.characters), replacements);
}

// The name as the file held it, commas and all; a name that lost characters cannot be shown so, and is
// told by its place and the name it has now.
std::string labelOf(const std::string& heldName, bool nameLostCharacters, const std::string& name, std::size_t number) {
  if (!nameLostCharacters) return objectLabel(heldName, number);
  return fillMessage(messages::kObjectByNumber, {std::to_string(number), objectLabel(name, number)});
}

}  // namespace

std::optional<Position> positionOf(const QString& latitude, const QString& longitude) {
  const auto lat = readPlainDecimal(latitude.trimmed().toStdString());
  const auto lon = readPlainDecimal(longitude.trimmed().toStdString());
  // The limits themselves are valid: latitude 90 and longitude -180 pass.
  if (!lat || !lon || std::fabs(*lat) > 90 || std::fabs(*lon) > 180) return std::nullopt;
  return Position{*lat, *lon};
}

void setAddress(ImportedObject& object, const QString& address) {
  // [street [number],] postcode town [, Deutschland]: the street part as we write it when there is one.
  // Four-digit postcodes are those of Austria and Switzerland.
  static const QRegularExpression german(
      R"(^\s*(?:(.+?)(?:\s+(\d+\s*[a-zA-Z]?(?:\s*[-/]\s*\d+\s*[a-zA-Z]?)?))?\s*,\s*)?(\d{4,5})\s+(.+?))"
      R"(\s*(?:,\s*(?:Deutschland|Germany))?\s*$)");
  const QRegularExpressionMatch match = german.match(address);
  if (!match.hasMatch()) {
    object.street = address;
    return;
  }
  // Groups that took no part in the match give empty texts, so "10178 Berlin" clears street and
  // number.
  object.street = match.captured(1);
  object.number = match.captured(2);
  object.postcode = match.captured(3);
  object.town = match.captured(4);
}

QString addressText(const QString& street, const QString& number, const QString& postcode, const QString& town) {
  // A separator appears only between two filled parts: street "Bodestraße" and postcode "10178"
  // alone give "Bodestraße, 10178".
  const auto joined = [](const QString& first, const QString& separator, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + separator + second;
  };
  return joined(joined(street, " ", number), ", ", joined(postcode, " ", town));
}

void appendDescription(ImportedObject& object, const QString& description) {
  // Compared with white space simplified, so that a different line break or indent does not count
  // as new text; what is kept is the description as it came.
  const QString said = description.simplified();
  const QString address = addressText(object.street, object.number, object.postcode, object.town).simplified();
  if (said.isEmpty() || said == object.comment.simplified() || said == address) return;
  if (object.comment.isEmpty()) {
    object.comment = description;
    return;
  }
  object.comment += "; " + description;
  // Set only when text was put behind an existing comment; a description that became the comment
  // itself is not reported.
  object.descriptionAppended = true;
}

void takeTexts(ImportedObject& object, const OwnFields& own, const QString& comment, const QString& description) {
  if (own.present) {
    object.comment = own.hasComment ? own.comment : comment;
    // The address must be in place before appendDescription runs, as it drops a description that
    // merely repeats these fields.
    object.street = own.street;
    object.number = own.number;
    object.postcode = own.postcode;
    object.town = own.town;
    if (own.hasComment && comment.simplified() != own.comment.simplified()) appendDescription(object, comment);
    appendDescription(object, description);
    return;
  }
  object.comment = comment;
  // A scratch object, because setAddress puts text of any other shape into the street, where it
  // must not end up for the real object.
  ImportedObject address;
  setAddress(address, description.simplified());
  // A match always captures four or five digits as the postcode, so an empty one means the
  // description is no address.
  if (!address.postcode.isEmpty()) {
    object.street = address.street;
    object.number = address.number;
    object.postcode = address.postcode;
    object.town = address.town;
    return;
  }
  appendDescription(object, description);
}

// After a flaw the scan moves on by one byte only, so each stray byte counts by itself: E2 82 41
// gives two flaws, E2 and then 82, with the first at 0, and 41 is read as plain ASCII.
Utf8Flaws utf8Flaws(std::string_view bytes) {
  Utf8Flaws flaws;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The length of the sequence and the range its second byte must lie in (which rules out overlong
    // forms, surrogates and code points past U+10FFFF).
    std::size_t length = 1;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++at;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // Below A0 the sequence would encode a code point under U+0800, which fits in two bytes; the
      // other three limits work alike.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      if (flaws.count++ == 0) flaws.first = at;
      ++at;
      continue;
    }
    std::size_t k = 1;
    for (; k < length && at + k < bytes.size(); ++k) {
      const auto next = static_cast<unsigned char>(bytes[at + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) break;
    }
    // A sequence cut off by the end of the input also leaves k short of the length and counts as
    // flawed.
    if (k == length) {
      at += length;
    } else {
      if (flaws.count++ == 0) flaws.first = at;
      ++at;
    }
  }
  return flaws;
}

ImportedCategory categoryOf(const std::vector<ImportedObject>& objects) {
  ImportedCategory category;
  category.count = objects.size();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ImportedObject& object = objects[i];
    Replacements replacements;
    const std::string heldName = windows1252Text(object.name, replacements.characters);
    // Taken before the other fields are converted, since they share the flag; a "?" in the comment
    // must not change how the name is shown.
    const bool nameLostCharacters = replacements.characters;
    const std::string name = withoutCommas(heldName, replacements);
    std::string line = name;
    line += ',' + fieldText(object.comment, replacements);
    line += ',';
    // Without a position both coordinate fields stay empty but keep their commas, so later fields
    // hold their places: "A,B" at Bodestraße 1 becomes "A;B,,,,10178,Berlin,Bodestraße,1".
    // Longitude comes before latitude.
    if (object.position) line += DezimalgradText(object.position->longitude);
    line += ',';
    if (object.position) line += DezimalgradText(object.position->latitude);
    line += ',' + fieldText(object.postcode, replacements);
    line += ',' + fieldText(object.town, replacements);
    line += ',' + fieldText(object.street, replacements);
    line += ',' + fieldText(object.number, replacements);
    category.text += line + "\r\n";
    // Places are counted from 1 for the user. An object can enter several of the lists below, with
    // the same label in each.
    const std::string label = labelOf(heldName, nameLostCharacters, name, i + 1);
    if (replacements.characters) category.withReplacedCharacters.push_back(label);
    if (replacements.commas) category.withReplacedCommas.push_back(label);
    if (!object.position) category.withoutPosition.push_back(label);
    if (object.descriptionAppended) category.withAppendedDescription.push_back(label);
  }
  return category;
}

std::string importReport(const ImportedCategory& category) {
  std::string report = category.count == 1 ? std::string(messages::kObjectsReadOne)
                                           : fillMessage(messages::kObjectsReadMany, std::to_string(category.count));
  if (category.readAsTable) report += "\n\n" + std::string(messages::kReadAsTable);
  if (category.undecodableBytes > 0) {
    report += "\n\n" + fillMessage(messages::kReadAsWindows1252, std::to_string(category.undecodableBytes));
  }
  // Said only when neither characters nor commas were replaced; absent positions and appended
  // descriptions do not affect it.
  if (category.withReplacedCharacters.empty() && category.withReplacedCommas.empty()) {
    report += "\n\n" + std::string(messages::kNothingReplaced);
  }
  if (!category.withReplacedCharacters.empty()) {
    appendLabelList(report, messages::kReplacedCharactersIn, category.withReplacedCharacters);
  }
  if (!category.withReplacedCommas.empty()) {
    appendLabelList(report, messages::kReplacedCommasIn, category.withReplacedCommas);
  }
  if (!category.withoutPosition.empty()) {
    appendLabelList(report, messages::kWithoutPositionIn, category.withoutPosition);
  }
  if (!category.withAppendedDescription.empty()) {
    appendLabelList(report, messages::kDescriptionBehindCommentIn, category.withAppendedDescription);
  }
  if (category.skippedWithoutPoint > 0) {
    report += "\n\n" + (category.skippedWithoutPoint == 1 ? std::string(messages::kSkippedPlacemarkOne)
                                                          : fillMessage(messages::kSkippedPlacemarksMany,
                                                                        std::to_string(category.skippedWithoutPoint)));
  }
  if (category.skippedRouteAndTrackPoints > 0) {
    report += "\n\n" + (category.skippedRouteAndTrackPoints == 1
                            ? std::string(messages::kSkippedRoutePointOne)
                            : fillMessage(messages::kSkippedRoutePointsMany,
                                          std::to_string(category.skippedRouteAndTrackPoints)));
  }
  return report;
}
