// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal: a child process killed in the middle of a scripted series of commands, and
// a fresh window offered its unsaved category back, byte for byte.
#include "category/recovery_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/recovery.h"
#include "support/child_process.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "symbol/bmp_file.h"
#include "text/windows1252.h"

namespace fs = std::filesystem;

namespace {

// Types an object into the fields and inserts it.
void insertObject(TestWindow& w, const std::string& name, const std::string& comment, const std::string& longitude) {
  w.form.ObjektCB.typeText(name);
  w.form.KommentarEd.typeText(comment);
  w.form.LGEd.typeText(longitude);
  // The latitude is the same for each object, since the tests tell objects apart by name, comment
  // and longitude alone.
  w.form.BGEd.typeText("52.5");
  w.form.einfuegenBtn.click();
}

// Picks an existing object, adds to its comment and writes it back.
void changeObject(TestWindow& w, int entry, const std::string& addedComment) {
  // The steps count entries from 1: they pass 1 for the first object. Picking comes before typing,
  // because the added text has to land behind the comment of the picked object.
  w.form.ObjektCB.pick(entry);
  w.form.KommentarEd.typeText(addedComment);
  w.form.aendernBtn.click();
}

// A file whose lines end in all three ways, the last without a break: only the exact bytes of the
// opened file come back as they were.
const std::string kOpenedFile = de("Pizza,heiß,1,2,,,,\rDöner,b,3,4,,,,\nSushi,c,5,6,,,,");

// A step takes the window and the folder as arguments instead of capturing them, so the same step
// can run in a child's window and in the reference window of this process.
struct Step {
  const char* what;
  std::function<void(TestWindow&, const TempFolder&)> run;
};

// The scripted series: every kind of change that "Speichern" would write, a save, and work after it.
const std::vector<Step>& steps() {
  // Order matters, as a step works on what the earlier ones left: the fourth picks an object that
  // the second and third inserted. The tests also address steps by count (1, 2, 3, 7 and 10), so
  // adding or moving one means checking those numbers. A count of 7, for example, ends with the
  // file just opened.
  static const std::vector<Step> series = {
      {"name typed", [](TestWindow& w, const TempFolder&) { w.form.KategorieEd.typeText("Ausflug"); }},
      {"first object inserted",
       [](TestWindow& w, const TempFolder&) { insertObject(w, "Turm", "oben, Aussicht", "13.4"); }},
      {"second object inserted", [](TestWindow& w, const TempFolder&) { insertObject(w, "See", "Ufer", "13.5"); }},
      {"first object changed", [](TestWindow& w, const TempFolder&) { changeObject(w, 1, " geändert"); }},
      {"symbol chosen",
       [](TestWindow& w, const TempFolder& folder) {
         // The answer is queued before the click, because the click itself opens the dialog that
         // uses it.
         w.platform.answerNextDialog(folder.file("rot.bmp"));
         w.form.symbol.click();
       }},
      {"name changed", [](TestWindow& w, const TempFolder&) { w.form.KategorieEd.typeChar(8); }},
      {"file opened while modified",
       [](TestWindow& w, const TempFolder& folder) {
         w.platform.answerNextDialog(folder.file("Essen.csv"));
         w.form.ladenBtn.click();
       }},
      {"opened object changed", [](TestWindow& w, const TempFolder&) { changeObject(w, 2, "!"); }},
      {"first opened object deleted",
       [](TestWindow& w, const TempFolder&) {
         w.form.ObjektCB.pick(1);
         w.form.loeschenBtn.click();
       }},
      {"object appended after a last line without break",
       [](TestWindow& w, const TempFolder&) { insertObject(w, "Eis", "", "13.6"); }},
      {"saved",
       [](TestWindow& w, const TempFolder& folder) {
         // The child and the reference window both write this path, but one after the other, as
         // the child is dead before the reference runs.
         w.platform.answerNextDialog(folder.file("gespeichert.csv"));
         w.form.speichernBtn.click();
       }},
      {"changed after the save", [](TestWindow& w, const TempFolder&) { changeObject(w, 1, "?"); }},
      {"new category", [](TestWindow& w, const TempFolder&) { w.form.neuBtn.click(); }},
      {"new category named and filled",
       [](TestWindow& w, const TempFolder&) {
         w.form.KategorieEd.typeText("Leer");
         insertObject(w, "X", "y", "1");
       }},
  };
  return series;
}

// What "Speichern" would write: the category file and the symbol file, and whether it is offered.
struct Saved {
  // Whether "Speichern" was enabled before saveOf enabled it itself.
  bool modified = false;
  std::string name;
  std::string category;
  std::string symbol;
};

// Saves through the window's own button and reads the files back, so comparisons cover the bytes
// on disk. It changes the window it is given, so tests call it last on that window.
Saved saveOf(TestWindow& w, const TempFolder& folder, const std::string& subfolder) {
  // Both values are read before the button is forced on below; read later, modified would be true
  // even for a window with nothing to save.
  Saved saved{w.form.speichernBtn.enabled(), w.form.KategorieEd.text(), {}, {}};
  fs::create_directories(folder.path() / subfolder);
  w.form.speichernBtn.setEnabled(true);
  w.platform.answerNextDialog(folder.file(subfolder + "/Kategorie.csv"));
  w.form.speichernBtn.click();
  saved.category = folder.read(subfolder + "/Kategorie.csv");
  // The symbol file is named after the category field, not after the name chosen in the dialog: a
  // category called Ausflug gives Ausflug.bmp beside Kategorie.csv.
  saved.symbol = folder.read(subfolder + "/" + w.form.KategorieEd.text() + ".bmp");
  return saved;
}

// Needs an existing state folder, since the iterator throws on a missing one; the tests call it
// once startRecovery has run.
int journalFolders(const fs::path& stateFolder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(stateFolder)) {
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    if (entry.path().filename().string().rfind("journal-", 0) == 0) ++count;
  }
  return count;
}

class RecoveryJournalTest : public ::testing::Test {
 protected:
  RecoveryJournalTest() {
    folder.write("Essen.csv", kOpenedFile);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(qRgb(200, 0, 0));
    folder.write("rot.bmp", encodeBmp24(red));
  }

  // A child process builds the window with its journal, runs the first `count` steps and is killed.
  void runAndKill(std::size_t count) {
    // A failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(killedAfterInChildProcess([&] {
      TestWindow w;
      startRecovery(w.form, stateFolder);
      for (std::size_t i = 0; i < count; ++i) steps()[i].run(w, folder);
    }));
  }

  // The same steps in a window of this process, without a journal.
  Saved expected(std::size_t count) {
    TestWindow w;
    for (std::size_t i = 0; i < count; ++i) steps()[i].run(w, folder);
    return saveOf(w, folder, "erwartet");
  }

  TempFolder folder;
  // Initialised from folder, so it has to stay declared after it.
  const fs::path stateFolder = folder.path() / "state" / "pinwerk";
};

TEST_F(RecoveryJournalTest, KilledAtEachStepTheNextStartRestoresWhatSavingWouldWrite) {
  // The bound is inclusive: count is the number of steps run, from none to the whole series.
  for (std::size_t count = 0; count <= steps().size(); ++count) {
    const std::string after = count == 0 ? "start" : steps()[count - 1].what;
    SCOPED_TRACE("killed after: " + after);
    // A journal left by the previous round would be found at this round's start and upset the
    // counts of questions and folders.
    fs::remove_all(stateFolder);
    // The previous round ended with other content in this file, and the step that opens it needs
    // the original bytes.
    folder.write("Essen.csv", kOpenedFile);
    runAndKill(count);
    // Has to run before the file is overwritten below, because the reference window opens it too.
    const Saved want = expected(count);
    // The journal does not lean on the opened file: it may be gone or changed by now.
    folder.write("Essen.csv", "anders,,,,,,,\r\n");

    TestWindow restored;
    if (want.modified) restored.platform.answerNextQuestion(true);
    startRecovery(restored.form, stateFolder);
    // Fatal on purpose: the checks below index the first question.
    ASSERT_EQ(restored.platform.questions.size(), want.modified ? 1u : 0u);
    EXPECT_EQ(journalFolders(stateFolder), 1) << "the ended program's journal is carried on or removed";
    if (!want.modified) continue;
    const std::string named = want.name.empty() ? de("einer Kategorie ohne Namen") : de("„") + want.name + de("“");
    EXPECT_NE(restored.platform.questions[0].find(named), std::string::npos) << restored.platform.questions[0];
    EXPECT_TRUE(restored.platform.failures.empty());
    const Saved got = saveOf(restored, folder, "wiederhergestellt");
    // Restoring is not saving, so the category must still be offered for saving.
    EXPECT_TRUE(got.modified);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.category, want.category);
    EXPECT_EQ(got.symbol, want.symbol);
  }
}

TEST_F(RecoveryJournalTest, ARecordCutShortByTheKillGivesTheCategoryBeforeIt) {
  runAndKill(3);
  // Takes the first entry found, which relies on the single child having left just one journal
  // folder.
  const fs::path log = fs::directory_iterator(stateFolder)->path() / "log";
  // Losing five bytes leaves the last record incomplete, as if the kill had come during the write.
  // The third step inserted the second object, so the result must equal the state after two steps,
  // with only the first object.
  fs::resize_file(log, fs::file_size(log) - 5);
  const Saved want = expected(2);

  TestWindow restored;
  restored.platform.answerNextQuestion(true);
  startRecovery(restored.form, stateFolder);
  const Saved got = saveOf(restored, folder, "wiederhergestellt");
  EXPECT_EQ(got.category, want.category);
  EXPECT_EQ(got.name, want.name);
}

TEST_F(RecoveryJournalTest, ARestoredCategoryKeepsBeingJournaled) {
  runAndKill(7);
  // The second child restores the first one's work, then runs the steps with index 7 to 9 (change,
  // delete, append) and is killed in turn.
  killedAfterInChildProcess([&] {
    TestWindow w;
    w.platform.answerNextQuestion(true);
    startRecovery(w.form, stateFolder);
    for (std::size_t i = 7; i < 10; ++i) steps()[i].run(w, folder);
  });
  // The reference runs all ten steps without a break, so neither kill may show in the result.
  const Saved want = expected(10);

  TestWindow restored;
  restored.platform.answerNextQuestion(true);
  startRecovery(restored.form, stateFolder);
  const Saved got = saveOf(restored, folder, "wiederhergestellt");
  EXPECT_EQ(got.category, want.category);
  EXPECT_EQ(journalFolders(stateFolder), 1);
}

TEST_F(RecoveryJournalTest, NeinRemovesTheJournalAndLeavesTheWindowAtItsStart) {
  runAndKill(2);
  TestWindow fresh;
  fresh.platform.answerNextQuestion(false);
  startRecovery(fresh.form, stateFolder);
  EXPECT_EQ(fresh.platform.questions.size(), 1u);
  EXPECT_EQ(fresh.form.Memo.lines().count(), 0);
  EXPECT_FALSE(fresh.form.speichernBtn.enabled());
  EXPECT_EQ(journalFolders(stateFolder), 1) << "only the new program's own journal";

  // No answer is queued, as the refused journal must not be offered again. The window above is
  // still alive, so its journal must not be offered either.
  TestWindow later;
  startRecovery(later.form, stateFolder);
  EXPECT_TRUE(later.platform.questions.empty());
}

TEST_F(RecoveryJournalTest, TwoRunningProgramsKeepSeparateJournalsAndNeitherIsOffered) {
  TestWindow first;
  startRecovery(first.form, stateFolder);
  // Gives the first window unsaved work. Without it, the missing question below would prove
  // nothing, since a journal with nothing unsaved is not offered anyway.
  insertObject(first, "A", "", "1");
  TestWindow second;
  startRecovery(second.form, stateFolder);
  insertObject(second, "B", "", "2");
  EXPECT_TRUE(second.platform.questions.empty()) << "the first program still runs";
  EXPECT_EQ(journalFolders(stateFolder), 2);
  EXPECT_NE(first.form.journal.folder(), second.form.journal.folder());

  // Discarding removes the first window's folder and must leave the second's in place.
  first.form.journal.discard();
  EXPECT_EQ(journalFolders(stateFolder), 1);
}

TEST_F(RecoveryJournalTest, ClosingKeepsTheJournalOnlyWhenChangesAreLeftUnsaved) {
  struct Case {
    const char* what;
    std::function<void(TestWindow&)> close;
    bool offered;
  };
  const std::vector<Case> cases = {
      {"save dialog cancelled",
       [](TestWindow& w) {
         insertObject(w, "Turm", "", "13.4");
         w.platform.answerNextDialog(std::nullopt);
         w.form.close();
       },
       true},
      {"save failed, then the save dialog cancelled",
       [this](TestWindow& w) {
         insertObject(w, "Turm", "", "13.4");
         // The folder "fehlt" was never created, so writing there fails.
         w.platform.answerNextDialog(folder.file("fehlt/Turm.csv"));
         w.form.close();
         EXPECT_FALSE(w.form.closed()) << "a failed save keeps the window open";
         EXPECT_EQ(w.platform.failures.size(), 1u);
         // The second attempt to close asks again and needs its own answer; cancelling lets the
         // window close with the object unsaved.
         w.platform.answerNextDialog(std::nullopt);
         w.form.close();
       },
       true},
      {"saved",
       [this](TestWindow& w) {
         insertObject(w, "Turm", "", "13.4");
         w.platform.answerNextDialog(folder.file("Turm.csv"));
         w.form.close();
       },
       false},
      {"nothing unsaved", [](TestWindow& w) { w.form.close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(stateFolder);
    {
      // The inner block destroys this window before the next one starts; a journal whose window
      // still runs is not offered.
      TestWindow w;
      startRecovery(w.form, stateFolder);
      c.close(w);
      ASSERT_TRUE(w.form.closed());
      endRecovery(w.form);
    }
    TestWindow next;
    // Queued for each case, even where no question is expected; the count below tells the two
    // apart.
    next.platform.answerNextQuestion(true);
    startRecovery(next.form, stateFolder);
    ASSERT_EQ(next.platform.questions.size(), c.offered ? 1u : 0u);
    if (!c.offered) continue;
    EXPECT_EQ(next.platform.questions[0],
              de("Beim letzten Lauf wurde das Programm beendet, ohne die Änderungen an einer Kategorie ohne Namen "
                 "zu speichern.\n\nSollen diese Änderungen wiederhergestellt werden? Mit „Nein“ werden sie "
                 "verworfen."));
    // The one line is the object inserted before closing.
    EXPECT_EQ(next.form.Memo.lines().count(), 1);
  }
}

TEST_F(RecoveryJournalTest, WithoutUnsavedWorkTheEndedProgramsJournalGoesWithoutAQuestion) {
  // The folder counted at the end is the new window's own, so the killed child's must be gone.
  runAndKill(1);  // only the name typed: nothing "Speichern" is offered for
  TestWindow fresh;
  startRecovery(fresh.form, stateFolder);
  EXPECT_TRUE(fresh.platform.questions.empty());
  EXPECT_EQ(journalFolders(stateFolder), 1);
}

}  // namespace
