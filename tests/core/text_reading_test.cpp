// SPDX-License-Identifier: GPL-3.0-or-later
// A long text read in parts side by side: the same lines, bytes and way to write them back as the text
// taken whole, wherever a part ends, and a cancel that stops every part.
#include "controls/text_reading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/line_list.h"
#include "support/break_texts.h"
#include "support/temp_folder.h"
#include "system/file_descriptor.h"

namespace {

std::vector<std::string> linesOf(const LineList& list) {
  std::vector<std::string> lines;
  for (int k = 0; k < list.count(); ++k) lines.emplace_back(list.line(k));
  return lines;
}

// The text cut into parts at `cuts`, each taken on its own and joined.
LineList joinedAt(const std::string& text, const std::vector<std::size_t>& cuts) {
  std::vector<LoadedText> parts;
  std::size_t from = 0;
  for (std::size_t k = 0; k <= cuts.size(); ++k) {
    const std::size_t to = k < cuts.size() ? cuts[k] : text.size();
    LoadedText part(from);
    part.take(std::string_view(text).substr(from, to - from));
    parts.push_back(std::move(part));
    from = to;
  }
  LineList list;
  list.assign(LoadedText::joined(std::move(parts)));
  return list;
}

void expectSameAsWhole(const LineList& list, const std::string& text) {
  LineList whole;
  whole.assignText(text);
  EXPECT_EQ(linesOf(list), linesOf(whole));
  EXPECT_EQ(list.text(), whole.text());
  EXPECT_EQ(list.textRead().view(), whole.textRead().view());
}

TEST(TextInParts, APartEndingAnywhereChangesNeitherTheLinesNorTheTextWritten) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (const std::string& tail : textsOfEveryBreak()) {
    for (std::size_t cut = 0; cut <= tail.size(); ++cut) {
      // Parts end at a page: the tail is placed so that the page ends `cut` bytes into it.
      const std::string text = std::string(page - cut, 'x') + tail;
      SCOPED_TRACE(testing::PrintToString(tail) + " cut at " + std::to_string(cut));
      expectSameAsWhole(joinedAt(text, {page}), text);
    }
  }
  // Three parts, the middle one without a break, and a last one that is empty.
  const std::string text = std::string(page - 1, 'a') + "\r" + std::string(page, 'b') + "\nc\r\n";
  expectSameAsWhole(joinedAt(text, {page, 2 * page}), text);
  expectSameAsWhole(joinedAt(text, {page, 2 * page, text.size()}), text);
}

// A file long enough to be read in parts, its lines broken with CR LF, and `seam` at every 2 MiB, where
// parts end; `nulAt` puts a NUL there.
std::string longText(const std::string& seam, std::size_t nulAt = std::string::npos) {
  constexpr std::size_t kUnit = std::size_t{2} << 20;
  std::string text;
  text.reserve(13 * kUnit);
  for (int k = 0; text.size() < 12 * kUnit; ++k) text += "Objekt " + std::to_string(k) + ",Kommentar,13.5,52.5,,,,\r\n";
  for (std::size_t at = kUnit; at + seam.size() < text.size(); at += kUnit) {
    text.replace(at - seam.size() / 2, seam.size(), seam);
  }
  if (nulAt != std::string::npos) text[nulAt] = '\0';
  return text;
}

class CountingProgress : public Progress {
 public:
  explicit CountingProgress(int cancelAt = -1) : cancelAt_(cancelAt) {}
  void advance(std::uint64_t, std::uint64_t) override {
    if (calls_++ == cancelAt_) throw WorkCancelled{};
  }
  int calls() const { return calls_; }

 private:
  int cancelAt_;
  int calls_ = 0;
};

TEST(TextInParts, AFileReadInPartsGivesTheTextTakenWhole) {
  const TempFolder folder;
  // The seam's middle falls where a part ends: a CR LF cut in two, a CR alone at a part's end, an LF
  // alone at the next one's start, a CR after an LF.
  const std::pair<std::string, std::size_t> cases[] = {
      {"\r\n", std::string::npos}, {"x\rx", std::string::npos}, {"x\nx", std::string::npos},
      {"\n\r", std::string::npos}, {"\r\n", 13 << 20},          {"\r\n", 5},
  };
  for (const auto& [seam, nulAt] : cases) {
    SCOPED_TRACE(testing::PrintToString(seam) + " NUL at " + std::to_string(nulAt));
    const std::string text = longText(seam, nulAt);
    folder.write("Lang.csv", text);
    const FileDescriptor file(folder.path() / "Lang.csv", FileDescriptor::Access::Read);
    CountingProgress progress;
    std::optional<LoadedText> read = readText(file, text.size(), progress);
    ASSERT_TRUE(read);
    LineList list;
    list.assign(std::move(*read));
    expectSameAsWhole(list, text);
    EXPECT_GE(progress.calls(), 1);
  }
}

TEST(TextInParts, ACancelStopsTheReadingOfEveryPart) {
  const TempFolder folder;
  const std::string text = longText("\r\n");
  folder.write("Lang.csv", text);
  const FileDescriptor file(folder.path() / "Lang.csv", FileDescriptor::Access::Read);
  CountingProgress progress(0);
  EXPECT_THROW(readText(file, text.size(), progress), WorkCancelled);
}

}  // namespace
