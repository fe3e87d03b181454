// SPDX-License-Identifier: GPL-3.0-or-later
// Object lines made up from small word lists and a fixed pseudo-random sequence, so runs compare.
#include "category_generator.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "text/windows1252.h"

namespace {

// splitmix64: a well-mixed value for each index, so that the lines differ without keeping state.
std::uint64_t mix(std::uint64_t x) {
  // The sum wraps modulo 2^64 as unsigned arithmetic does. It comes first because the shifts and
  // multiplications below would turn an index of 0 into 0 again.
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Turns the UTF-8 literals into Windows-1252, where "ä" is one byte instead of two. A word added
// to the lists must have a Windows-1252 form, since value() has no fallback.
std::vector<std::string> wordList(std::initializer_list<std::string_view> utf8Words) {
  std::vector<std::string> words;
  for (const std::string_view word : utf8Words) words.push_back(windows1252::fromUtf8(word).value());
  return words;
}

// Changing the order or length of a list changes the line an index gives, and so the comparison
// with earlier runs. No list may be empty, because pick() divides by its size, and no word may
// hold a comma, which would shift the fields after it.
struct Words {
  std::vector<std::string> kinds = wordList({"Gaststätte", "Bäckerei", "Museum", "Brücke", "Kirche", "Hütte",
                                             "Aussicht", "Café", "Mühle", "Schloß", "Bahnhof", "Tankstelle"});
  std::vector<std::string> places =
      wordList({"Müller", "Röhrig", "Günther", "am See", "Jäger", "Grün", "Schäfer", "Köhler", "Lindenhof", "Weiß"});
  std::vector<std::string> comments = wordList({"Eingang Nordseite", "täglich geöffnet", "Parkplatz hinterm Haus",
                                                "Blick über den Fluss", "Montag Ruhetag", "nur zu Fuß"});
  std::vector<std::string> towns = wordList(
      {"München", "Köln", "Düsseldorf", "Lübeck", "Göttingen", "Würzburg", "Berlin", "Fürth", "Hamburg", "Jena"});
  std::vector<std::string> streets = wordList({"Hauptstraße", "Königsallee", "Bahnhofstraße", "Am Schloßpark",
                                               "Mühlenweg", "Lindenstr.", "Marktplatz", "Grüner Weg"});
};

const Words& words() {
  // Converted once, on the first call, and shared by every line after that.
  static const Words instance;
  return instance;
}

const std::string& pick(const std::vector<std::string>& list, std::uint64_t value) {
  return list[static_cast<std::size_t>(value % list.size())];
}

// Degrees with exactly five decimals from a whole number of hundred-thousandths.
void appendDegrees(std::string& line, std::uint64_t hundredThousandths, bool negative) {
  char text[32];
  // 1340833 gives "13.40833", and the padding to five digits keeps 4700012 as "47.00012". The sign
  // is written apart from the number, so 50000 west still gives "-0.50000".
  const int length = std::snprintf(text, sizeof text, "%s%llu.%05llu", negative ? "-" : "",
                                   static_cast<unsigned long long>(hundredThousandths / 100000),
                                   static_cast<unsigned long long>(hundredThousandths % 100000));
  line.append(text, static_cast<std::size_t>(length));
}

}  // namespace

std::string generatedObjectLine(std::size_t index) {
  const Words& w = words();
  const std::uint64_t a = mix(index);
  // A second value mixed from the first supplies the coordinates and the postcode, while the words
  // and house number take different bits of the first.
  const std::uint64_t b = mix(a);
  std::string line;
  line.reserve(96);
  line += pick(w.kinds, a);
  line += ' ';
  line += pick(w.places, a >> 8);
  line += ' ';
  // The running number ends the name, so it differs even where kind and place repeat.
  line += std::to_string(index + 1);
  line += ',';
  line += pick(w.comments, a >> 16);
  line += ',';
  // Mostly central Europe; one in ten west of Greenwich.
  const bool west = (a >> 24) % 10 == 0;
  // East runs from 5.00000 to 14.99999, west from -0.00000 to -9.99999.
  appendDegrees(line, (west ? 0 : 500000) + (b % 1000000), west);
  line += ',';
  appendDegrees(line, 4700000 + ((b >> 20) % 800000), false);
  line += ',';
  char number[16];
  // The remainder plus one gives 00001 to 99999, with leading zeros kept; the comma after the
  // field is part of the format.
  const int length =
      std::snprintf(number, sizeof number, "%05llu,", static_cast<unsigned long long>((b >> 40) % 99999 + 1));
  line.append(number, static_cast<std::size_t>(length));
  line += pick(w.towns, a >> 32);
  line += ',';
  line += pick(w.streets, a >> 40);
  line += ',';
  line += std::to_string((a >> 48) % 150 + 1);
  return line;
}

void generateObjectLines(std::size_t count, const std::function<void(std::string_view line)>& sink) {
  // The view points into a temporary string that is gone once the call returns, so a sink must
  // copy what it keeps.
  for (std::size_t i = 0; i < count; ++i) sink(generatedObjectLine(i));
}

std::string generatedCategoryText(std::size_t count) {
  std::string text;
  // Slightly above the usual line length, so that the text seldom has to move while it grows.
  text.reserve(count * 90);
  generateObjectLines(count, [&](std::string_view line) {
    text += line;
    text += "\r\n";
  });
  return text;
}
