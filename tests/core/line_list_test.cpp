// SPDX-License-Identifier: GPL-3.0-or-later
// The line list: splitting a text however it arrives in pieces, editing, writing back, giving memory back.
#include "controls/line_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/break_texts.h"

namespace {

std::vector<std::string> linesOf(const LineList& list) {
  std::vector<std::string> lines;
  for (int k = 0; k < list.count(); ++k) lines.emplace_back(list.line(k));
  return lines;
}

// The text taken in two pieces cut at `cut`, as a file read in chunks gives it.
void assignInTwoPieces(LineList& list, std::string_view text, std::size_t cut) {
  LoadedText loaded;
  const std::size_t first = loaded.take(text.substr(0, cut));
  if (!loaded.ended()) loaded.take(text.substr(first));
  list.assign(std::move(loaded));
}

TEST(LineList, APieceBoundaryAnywhereChangesNeitherTheLinesNorTheTextWritten) {
  for (const std::string& text : textsOfEveryBreak()) {
    LineList whole;
    whole.assignText(text);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE(testing::PrintToString(text) + " cut at " + std::to_string(cut));
      LineList pieces;
      assignInTwoPieces(pieces, text, cut);
      EXPECT_EQ(linesOf(pieces), linesOf(whole));
      EXPECT_EQ(pieces.text(), whole.text());
    }
  }
}

// Long texts of every kind of break, in pieces cut anywhere, against the lines found byte by byte: the
// split that looks at many bytes at once must find the same lines, and the same way to write them back.
TEST(LineList, LongTextsSplitAsByteByByte) {
  std::mt19937 random(20261218);
  const char alphabet[] = {'a', 'b', '\r', '\n', '\r', '\n', ','};
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const std::size_t size = random() % 400;
    for (std::size_t i = 0; i < size; ++i) text += alphabet[random() % sizeof alphabet];
    if (round % 10 == 0 && !text.empty()) text[random() % text.size()] = '\0';
    // A file's usual lines too, so that CR LF pairs straddle the 64-byte blocks at every offset.
    if (round % 3 == 0) {
      for (std::size_t i = 0; i < 70; ++i) text += std::string(random() % 70, 'x') + "\r\n";
    }
    std::vector<std::string> expected;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
      open = true;
      if (text[i] != '\r' && text[i] != '\n') {
        line += text[i];
        continue;
      }
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      expected.push_back(std::exchange(line, {}));
      open = false;
    }
    if (open) expected.push_back(line);
    const std::size_t cut = text.empty() ? 0 : random() % (text.size() + 1);
    SCOPED_TRACE(testing::PrintToString(text) + " cut at " + std::to_string(cut));
    LineList list;
    assignInTwoPieces(list, text, cut);
    EXPECT_EQ(linesOf(list), expected);
    LineList byteByByte;
    LoadedText loaded;
    for (std::size_t i = 0; i < text.size() && !loaded.ended(); ++i) loaded.take(text.substr(i, 1));
    loaded.finish();
    byteByByte.assign(std::move(loaded));
    EXPECT_EQ(list.text(), byteByByte.text());
  }
}

// Random edits of random texts against a plain list of lines: what is written back is always the
// lines joined by CR LF, ending as the text read ended until its last line is removed.
TEST(LineList, EditsKeepTheWrittenTextEqualToTheLinesJoinedByCrLf) {
  std::mt19937 random(20261217);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* breaks[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
  for (int round = 0; round < 600; ++round) {
    std::string text;
    std::vector<std::string> model;
    const int lines = pick(10);
    const bool crLfOnly = pick(2) == 0;
    for (int k = 0; k < lines; ++k) {
      model.push_back(std::string(static_cast<std::size_t>(pick(4)), static_cast<char>('a' + k)));
      std::string_view lineBreak = breaks[crLfOnly ? 0 : pick(5)];
      // A CR, an empty line and an LF are one CR LF.
      if (model.back().empty() && lineBreak == "\n" && !text.empty() && text.back() == '\r') lineBreak = "\r\n";
      text += model.back();
      text += lineBreak;
    }
    bool lastHasBreak = true;
    if (pick(3) == 0) {
      model.emplace_back("end");
      text += "end";
      lastHasBreak = false;
    }
    LineList list;
    list.assignText(text);
    std::string trace = testing::PrintToString(text);
    for (int step = 0; step < 12; ++step) {
      const int n = static_cast<int>(model.size());
      switch (pick(3)) {
        case 0:
          list.append("new" + std::to_string(step));
          model.push_back("new" + std::to_string(step));
          trace += " append";
          break;
        case 1:
          if (n == 0) break;
          if (const int k = pick(n); true) {
            list.replace(k, "chg" + std::to_string(step));
            model[static_cast<std::size_t>(k)] = "chg" + std::to_string(step);
            trace += " replace " + std::to_string(k);
          }
          break;
        default:
          if (n == 0) break;
          if (const int k = pick(n); true) {
            list.remove(k);
            model.erase(model.begin() + k);
            if (k == n - 1) lastHasBreak = true;
            trace += " remove " + std::to_string(k);
          }
      }
      // A text read without a break at its end keeps that end until its last line is removed.
      std::string expected;
      for (std::size_t k = 0; k < model.size(); ++k) {
        expected += model[k];
        if (k + 1 < model.size() || lastHasBreak) expected += "\r\n";
      }
      SCOPED_TRACE(trace);
      ASSERT_EQ(linesOf(list), model);
      ASSERT_EQ(list.text(), expected);
      // The lines dropped never outweigh those left for long (a last line read without a break
      // takes one more after reclaiming).
      ASSERT_LE(list.heldBytes(), 2 * (expected.size() + 2));
    }
  }
}

// A save writes runs of lines read as they stand in the text read: runs longer than the windows the
// text is copied out in, cut by removed and replaced lines, come out exactly as line by line.
// The text as a save writes it, long runs of lines read handed over as stretches of the text read.
std::string sentText(const LineList& list) {
  std::string text;
  list.writeText([&](std::string_view chunk) { text.append(chunk); },
                 [&](const TextBuffer& read, std::size_t offset, std::size_t size) {
                   text.append(read.view().substr(offset, size));
                 });
  return text;
}

TEST(LineList, RunsOfLinesReadAreWrittenAsTheLinesJoinedByCrLf) {
  std::vector<std::string> model;
  std::string text;
  for (int k = 0; k < 60000; ++k) {
    model.push_back("Objekt " + std::to_string(k) + ",Kommentar zum Objekt,13.40833,52.52013,10115,Berlin,,");
    text += model.back() + "\r\n";
  }
  LineList list;
  list.assignText(text);
  for (const int k : {59999, 31000, 30999, 17, 0}) {
    list.remove(k);
    model.erase(model.begin() + k);
  }
  list.replace(40000, "neu");
  model[40000] = "neu";
  list.append("am Ende");
  model.emplace_back("am Ende");
  auto joined = [&] {
    std::string expected;
    for (const std::string& line : model) expected += line + "\r\n";
    return expected;
  };
  EXPECT_EQ(list.text(), joined());
  EXPECT_EQ(sentText(list), joined());

  // Removing most lines from the end moves those left into a text of their own; the runs there are
  // written as one stretch again, cut by the lines dropped afterwards.
  const std::size_t readBefore = list.heldBytes();
  while (model.size() > 10000) {
    list.remove(list.count() - 2);
    model.erase(model.end() - 2);
  }
  EXPECT_LT(list.heldBytes(), readBefore / 2);
  for (const int k : {9998, 5432, 5431, 0}) {
    list.remove(k);
    model.erase(model.begin() + k);
  }
  list.replace(3000, "wieder neu");
  model[3000] = "wieder neu";
  EXPECT_EQ(linesOf(list), model);
  EXPECT_EQ(list.text(), joined());
  EXPECT_EQ(sentText(list), joined());

  // A last line read without a break ends the last stretch without one.
  text.resize(text.size() - 2);
  list.assignText(text);
  list.replace(0, "erste");
  EXPECT_EQ(sentText(list), "erste\r\n" + text.substr(text.find("\r\n") + 2));
}

// A line holding a long street, changed again and again: the versions it had do not pile up, neither
// those added nor the one read, and a save writes the lines as they are.
TEST(LineList, ChangingALongLineAgainAndAgainKeepsTheMemoryNearTheText) {
  const std::string street(3u << 20, 'S');
  std::vector<std::string> model = {"Erstes,,1,2,,,,", "Lang,," + street + ",3,4,,,,", "Letztes,,5,6,,,,"};
  std::string text;
  for (const std::string& line : model) text += line + "\r\n";
  LineList list;
  list.assignText(text);
  for (int change = 0; change < 100; ++change) {
    // The street's first letter tells the versions apart.
    model[1][6] = static_cast<char>('A' + change % 26);
    list.replace(1, model[1]);
    ASSERT_LE(list.heldBytes(), 2 * text.size()) << "change " << change;
  }
  model[1] = "Kurz,,1,2,,,,";
  list.replace(1, model[1]);
  std::string expected;
  for (const std::string& line : model) expected += line + "\r\n";
  EXPECT_LE(list.heldBytes(), 2 * expected.size());
  EXPECT_EQ(linesOf(list), model);
  EXPECT_EQ(list.text(), expected);
}

long residentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

TEST(LineList, ClearingGivesTheMemoryBack) {
  std::string text;
  while (text.size() < (48u << 20)) text += "Objekt mit einem Namen,ein Kommentar,13.40833,52.52013,10115,Berlin,,\r\n";
  LineList list;
  list.assignText(text);
  text = std::string();
  list.append("neu,,1,2,,,,");
  // Reading every line brings all of the text into the process's memory.
  std::size_t read = 0;
  for (int k = 0; k < list.count(); ++k) read += list.line(k).size();
  ASSERT_GT(read, 46u << 20);
  const long before = residentKib();

  list.clear();

  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.text(), "");
  EXPECT_GT(before - residentKib(), 40 << 10) << "resident before " << before << " KiB";
}

}  // namespace
