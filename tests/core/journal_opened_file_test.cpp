// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a large opened category, whose copy a thread writes: a kill before the copy is
// whole, the opened file changed after it, and the thread still running when the window moves on.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "category/journal_base_copy.h"
#include "controls/line_list.h"
#include "shell/recovery.h"
#include "support/child_process.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace fs = std::filesystem;

namespace {

// Over a mebibyte, so that the journal copies it on its thread of its own.
std::string largeCategory(char tag) {
  std::string text;
  for (int i = 0; i < 30000; ++i) {
    text += "Objekt" + std::to_string(i) + tag + ",Kommentar,13.40000,52.50000,,,,\r\n";
  }
  return text;
}

void openFile(TestWindow& w, const TempFolder& folder, const std::string& name) {
  w.platform.answerNextDialog(folder.file(name));
  w.form.ladenBtn.click();
}

void changeObject(TestWindow& w, int entry) {
  w.form.ObjektCB.pick(entry);
  w.form.KommentarEd.typeText("!");
  w.form.aendernBtn.click();
}

fs::path onlyJournal(const fs::path& stateFolder) {
  for (const auto& entry : fs::directory_iterator(stateFolder)) {
    if (entry.path().filename().string().rfind("journal-", 0) == 0) return entry.path();
  }
  return {};
}

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class JournalOpenedFileTest : public ::testing::Test {
 protected:
  JournalOpenedFileTest() {
    folder.write("Gross.csv", largeCategory('a'));
    folder.write("Anders.csv", largeCategory('b'));
  }

  // A child builds the window with its journal, restoring what is offered where so asked, runs `steps`
  // and is killed.
  void runAndKill(const std::function<void(TestWindow&)>& steps, bool restore = false) {
    ASSERT_TRUE(killedAfterInChildProcess([&] {
      TestWindow w;
      if (restore) w.platform.answerNextQuestion(true);
      startRecovery(w.form, stateFolder);
      steps(w);
    }));
  }

  // What "Speichern" writes after the same steps in a window without a journal.
  std::string expected(const std::function<void(TestWindow&)>& steps) {
    TestWindow w;
    steps(w);
    return saved(w, "erwartet.csv");
  }

  std::string saved(TestWindow& w, const std::string& name) {
    w.form.speichernBtn.setEnabled(true);
    w.platform.answerNextDialog(folder.file(name));
    w.form.speichernBtn.click();
    return folder.read(name);
  }

  TempFolder folder;
  const fs::path stateFolder = folder.path() / "state" / "pinwerk";
};

// Opening and changing in one event leaves no later event to record the copy as done: the kill finds
// the journal standing on the opened file.
TEST_F(JournalOpenedFileTest, KilledBeforeTheCopyIsRecordedTheOpenedFileIsUsedOnlyWhileUnchanged) {
  const auto openAndChange = [this](TestWindow& w) {
    w.app.dispatch([&] {
      openFile(w, folder, "Gross.csv");
      changeObject(w, 2);
    });
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path& opened)> afterKill;
    bool restored;
  };
  const std::vector<Case> cases = {
      {"file unchanged", [](const fs::path&) {}, true},
      {"file rewritten, same size",
       [this](const fs::path&) {
         std::string text = largeCategory('a');
         text[0] = 'o';
         folder.write("Gross.csv", text);
       },
       false},
      {"file removed", [](const fs::path& opened) { fs::remove(opened); }, false},
      {"another file in its place",
       [this](const fs::path& opened) {
         fs::remove(opened);
         folder.write("Gross.csv", largeCategory('a'));
       },
       false},
  };
  const std::string want = expected(openAndChange);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(stateFolder);
    folder.write("Gross.csv", largeCategory('a'));
    runAndKill(openAndChange);
    c.afterKill(folder.path() / "Gross.csv");

    TestWindow w;
    w.platform.answerNextQuestion(c.restored);  // restore, or keep for later
    startRecovery(w.form, stateFolder);
    ASSERT_EQ(w.platform.questions.size(), 1u);
    if (c.restored) {
      EXPECT_EQ(saved(w, "wiederhergestellt.csv"), want);
      continue;
    }
    EXPECT_NE(w.platform.questions[0].find(de("die geöffnete Datei „")), std::string::npos) << w.platform.questions[0];
    EXPECT_NE(w.platform.questions[0].find(de("Gross.csv“, auf der die Änderungen beruhen, wurde inzwischen "
                                              "verändert, ersetzt oder entfernt")),
              std::string::npos)
        << w.platform.questions[0];
    EXPECT_EQ(w.form.Memo.lines().count(), 0) << "nothing restored onto other lines";
  }
}

TEST_F(JournalOpenedFileTest, OnceTheCopyIsRecordedTheOpenedFileMayChange) {
  const auto steps = [this](TestWindow& w) {
    openFile(w, folder, "Gross.csv");
    // Events go on while the thread copies; the one after it is done records the copy.
    if (!w.form.journal.active()) return changeObject(w, 2);
    const fs::path log = w.form.journal.folder() / "log";
    const std::uintmax_t opened = fs::file_size(log);
    for (int i = 0; i < 2000 && fs::file_size(log) == opened; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      w.app.dispatch([] {});
    }
    changeObject(w, 2);
  };
  const std::string want = expected(steps);
  fs::remove_all(stateFolder);
  runAndKill(steps);
  folder.write("Gross.csv", "anders,,,,,,,\r\n");

  TestWindow w;
  w.platform.answerNextQuestion(true);
  startRecovery(w.form, stateFolder);
  ASSERT_EQ(w.platform.questions.size(), 1u);
  EXPECT_EQ(w.platform.questions[0].find(de("geöffnete Datei")), std::string::npos) << w.platform.questions[0];
  EXPECT_EQ(saved(w, "wiederhergestellt.csv"), want);
}

// The copy of the first file is stopped, its thread waited for and its base removed; the journal goes
// on with the second file.
TEST_F(JournalOpenedFileTest, AnotherFileOpenedWhileTheCopyRunsIsTheOneRestored) {
  const auto steps = [this](TestWindow& w) {
    openFile(w, folder, "Gross.csv");
    openFile(w, folder, "Anders.csv");
    changeObject(w, 3);
  };
  const std::string want = expected(steps);
  runAndKill(steps);
  const fs::path journal = onlyJournal(stateFolder);
  for (const std::string& name : filesIn(journal)) EXPECT_NE(name, "base-1") << "the first file's copy is gone";

  TestWindow w;
  w.platform.answerNextQuestion(true);
  startRecovery(w.form, stateFolder);
  EXPECT_EQ(saved(w, "wiederhergestellt.csv"), want);
}

// Opened and left unchanged, nothing is unsaved: a change to the opened file afterwards asks nothing.
TEST_F(JournalOpenedFileTest, KilledWithNothingUnsavedAsksNothingWhateverBecameOfTheOpenedFile) {
  runAndKill([this](TestWindow& w) { w.app.dispatch([&] { openFile(w, folder, "Gross.csv"); }); });
  std::string text = largeCategory('a');
  text[0] = 'o';
  folder.write("Gross.csv", text);

  TestWindow w;
  startRecovery(w.form, stateFolder);
  EXPECT_TRUE(w.platform.questions.empty());
}

TEST_F(JournalOpenedFileTest, ClosingWhileTheCopyRunsLeavesNoJournal) {
  {
    TestWindow w;
    startRecovery(w.form, stateFolder);
    openFile(w, folder, "Gross.csv");
    w.form.close();
    ASSERT_TRUE(w.form.closed());
    endRecovery(w.form);
  }
  EXPECT_TRUE(onlyJournal(stateFolder).empty());
}

// A restored category that stood on the opened file gets a copy of its own at once: the file may
// change after the restore and a second kill still gives the category back.
TEST_F(JournalOpenedFileTest, ARestoreFromTheOpenedFileNoLongerDependsOnIt) {
  runAndKill([this](TestWindow& w) {
    w.app.dispatch([&] {
      openFile(w, folder, "Gross.csv");
      changeObject(w, 2);
    });
  });
  runAndKill([](TestWindow&) {}, true);
  const std::string want = expected([this](TestWindow& w) {
    openFile(w, folder, "Gross.csv");
    changeObject(w, 2);
  });
  folder.write("Gross.csv", "anders,,,,,,,\r\n");

  TestWindow w;
  w.platform.answerNextQuestion(true);
  startRecovery(w.form, stateFolder);
  ASSERT_EQ(w.platform.questions.size(), 1u);
  EXPECT_EQ(saved(w, "wiederhergestellt.csv"), want);
}

}  // namespace

// A save holds the copy after the stretch in hand, and the copy goes on whole once let go.
TEST(JournalBaseCopy, APausedCopyWritesNothingUntilLetGo) {
  const TempFolder folder;
  std::string text;
  while (text.size() < (std::size_t{24} << 20)) text += largeCategory('p');
  const LoadedText loaded = LoadedText::whole(text);
  const fs::path target = folder.path() / "base";
  JournalBaseCopy copy(loaded.bytes().shared(), text.size(), FileDescriptor(target, FileDescriptor::Access::CreateNew),
                       folder.path());
  copy.pause(true);
  // Held once the size stops changing.
  std::uintmax_t held = fs::file_size(target);
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (fs::file_size(target) == std::exchange(held, fs::file_size(target))) break;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(fs::file_size(target), held);
  EXPECT_LT(held, text.size());
  EXPECT_FALSE(copy.outcome());

  copy.pause(false);
  for (int i = 0; i < 1000 && !copy.outcome(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(copy.outcome());
  EXPECT_TRUE(copy.outcome()->written);
  EXPECT_EQ(folder.read("base"), text);
}
