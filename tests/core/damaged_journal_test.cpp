// SPDX-License-Identifier: GPL-3.0-or-later
// Journals left damaged, huge, foreign or unwritable: what the next start asks and restores, and the
// notice when the journal cannot be written.
#include <sys/mount.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/recovery.h"
#include "support/child_process.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "text/file_names.h"

namespace fs = std::filesystem;

namespace {

// A child process loads a small category, makes up to three changes and is killed; a test then
// damages the journal it left and starts recovery in a fresh window. The window's scripted
// platform records what is asked and takes its answers in advance, so they have to be queued
// before `startRecovery` runs. Restored work is judged by saving it and comparing the bytes with
// those of the same steps done in a window without a journal. Where a journal has to stay as it
// is, its folder is compared with a snapshot taken after the damage.
const std::string kOpenedFile = "Pizza,a,1,2,,,,\r\nDoener,b,3,4,,,,\r\nSushi,c,5,6,,,,\r\n";

// Opens the file, then one record per step: an object changed, one deleted, one inserted.
void runSteps(TestWindow& w, const TempFolder& folder, int changes) {
  w.platform.answerNextDialog(folder.file("Essen.csv"));
  w.form.ladenBtn.click();
  // The thresholds add up: 3 does every step, 1 stops after the change and 0 just loads. In the
  // log the opened file takes record 0 and the steps records 1 to 3, so damage to record 2 leaves
  // one change to restore.
  if (changes >= 1) {
    w.form.ObjektCB.pick(2);
    w.form.KommentarEd.typeText("!");
    w.form.aendernBtn.click();
  }
  if (changes >= 2) {
    w.form.ObjektCB.pick(1);
    w.form.loeschenBtn.click();
  }
  if (changes >= 3) {
    w.form.ObjektCB.typeText("Eis");
    w.form.LGEd.typeText("7");
    w.form.BGEd.typeText("8");
    w.form.einfuegenBtn.click();
  }
}

// What "Speichern" writes from the window.
std::string savedCategory(TestWindow& w, const TempFolder& folder, const std::string& name) {
  // A click on a disabled button is ignored, so the button is enabled by hand; saving then works
  // whatever state the steps or the recovery left it in.
  w.form.speichernBtn.setEnabled(true);
  w.platform.answerNextDialog(folder.file(name));
  w.form.speichernBtn.click();
  return folder.read(name);
}

// Every file of a folder with its bytes, to see that a journal stayed exactly as it was (the mark of a
// journal kept for later aside).
std::string snapshot(const fs::path& folder) {
  std::string all;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().filename() == "kept") continue;
    all += entry.path().filename().string() + "\n";
    // Bytes are read just from plain files under 1 MiB: opening the FIFO could wait for a writer,
    // and the sparse files would pour gigabytes into the text. Links and larger files count by
    // name alone.
    if (entry.is_regular_file() && !entry.is_symlink() && fs::file_size(entry.path()) < (1u << 20)) {
      std::ifstream in(entry.path(), std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), {});
    }
  }
  return all;
}

// Flips the bits of `mask` in one byte and keeps the file's length. XOR lets a caller turn one
// known character into another: '2' ^ '1' is 0x03, and 0x32 ^ 0x03 is 0x31, the '1'. `at` has to
// lie inside the file.
void flipByte(const fs::path& file, std::uint64_t at, unsigned char mask) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(static_cast<std::streamoff>(at));
  const char byte = static_cast<char>(f.get() ^ mask);
  // Reading moved the position on by one, and a file stream needs a seek between reading and
  // writing.
  f.seekp(static_cast<std::streamoff>(at));
  f.put(byte);
}

// Where the records of a log start: after the first line, each a 12-byte header and its payload.
std::vector<std::uint64_t> recordStarts(const fs::path& log) {
  std::ifstream in(log, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::uint64_t> starts;
  // A rest shorter than a header ends the walk. Nothing is verified on the way, so the starts have
  // to be taken from an undamaged log, before a byte is flipped.
  for (std::size_t at = bytes.find('\n') + 1; at + 12 <= bytes.size();) {
    starts.push_back(at);
    std::uint32_t size = 0;
    // The length stands first in the header, lowest byte first: 05 01 00 00 is 5 + 256 = 261, and
    // the next record starts 12 + 261 = 273 bytes further on.
    for (int i = 0; i < 4; ++i) size |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    at += 12 + size;
  }
  return starts;
}

// `rfind` from position 0 can match just at the start of a name, so this finds the `base-` prefix.
// With several bases the one listed first would be returned, with none an empty path.
fs::path onlyBase(const fs::path& journal) {
  for (const auto& entry : fs::directory_iterator(journal)) {
    if (entry.path().filename().string().rfind("base-", 0) == 0) return entry.path();
  }
  return {};
}

// What the next start does with a journal. Both offers take the same path through the test and
// differ in the text looked for; `Unreadable` asks whether to delete the journal, and `Nothing`
// passes over it without a question.
enum class Asked { Offer, OfferDamaged, Unreadable, Nothing };

struct Damage {
  const char* what;
  std::function<std::string(const fs::path& journal)> damage;  // a reason to skip, or empty
  Asked asked;
  int restoredChanges;  // the steps restored after an offer
  const char* named;    // in the question: the lost count, or the whole reason
};

const std::vector<Damage>& damages() {
  static const std::vector<Damage> table = {
      {"flipped byte in a middle record",
       [](const fs::path& j) {
         // Record 2 is the deletion. Its payload starts 12 bytes in, so 14 is the payload's third
         // byte. The insertion behind it is intact but is given up as well: 2 changes lost, 1
         // restored.
         flipByte(j / "log", recordStarts(j / "log")[2] + 14, 0x20);
         return std::string();
       },
       Asked::OfferDamaged, 1, "2 Änderungen ab der beschädigten Stelle"},
      {"flipped length of a middle record",
       [](const fs::path& j) {
         // The second byte of the length counts in steps of 256, so the record claims a size 256
         // bytes off and no longer tells where the next one starts.
         flipByte(j / "log", recordStarts(j / "log")[2] + 1, 0x01);
         return std::string();
       },
       Asked::OfferDamaged, 1, "2 Änderungen ab der beschädigten Stelle"},
      {"torn last record",
       [](const fs::path& j) {
         // Five bytes less leave the insertion incomplete, as a crash in the middle of a write
         // would. The two steps before it make an ordinary offer.
         fs::resize_file(j / "log", fs::file_size(j / "log") - 5);
         return std::string();
       },
       Asked::Offer, 2, "Sollen diese Änderungen wiederhergestellt werden? Mit „Nein“ werden sie verworfen."},
      {"zeros after the last record",
       [](const fs::path& j) {
         fs::resize_file(j / "log", fs::file_size(j / "log") + 4096);
         return std::string();
       },
       Asked::Offer, 3, "Sollen diese Änderungen wiederhergestellt werden? Mit „Nein“ werden sie verworfen."},
      {"flipped bit in the base",
       [](const fs::path& j) {
         // The changes build on the base, so one wrong bit there makes the journal unreadable,
         // however good the log is.
         flipByte(onlyBase(j), 20, 0x04);
         return std::string();
       },
       Asked::Unreadable, 0, "die Kopie der geöffneten Datei ist beschädigt"},
      {"base cut short",
       [](const fs::path& j) {
         fs::resize_file(onlyBase(j), 20);
         return std::string();
       },
       Asked::Unreadable, 0, "die Kopie der geöffneten Datei ist beschädigt"},
      {"3 GiB sparse base",
       [](const fs::path& j) {
         fs::resize_file(onlyBase(j), std::uint64_t{3} << 30);
         return std::string();
       },
       Asked::Unreadable, 0, "die Kopie der geöffneten Datei ist beschädigt"},
      {"unknown version",
       [](const fs::path& j) {
         // Byte 16 of the first line is the version digit. Here it goes from 2 to 1, which is
         // reported; the next row makes it 3, and a newer journal is left alone without a
         // question.
         flipByte(j / "log", 16, '2' ^ '1');
         return std::string();
       },
       Asked::Unreadable, 0, "unbekannte Version"},
      {"newer version",
       [](const fs::path& j) {
         flipByte(j / "log", 16, '2' ^ '3');
         return std::string();
       },
       Asked::Nothing, 0, ""},
      {"missing lock",
       [](const fs::path& j) {
         fs::remove(j / "lock");
         return std::string();
       },
       Asked::Unreadable, 0, "die Datei „lock“ fehlt"},
      {"missing base",
       [](const fs::path& j) {
         fs::remove(onlyBase(j));
         return std::string();
       },
       Asked::Unreadable, 0, "die Datei „base-1“ fehlt"},
      {"empty log",
       [](const fs::path& j) {
         fs::resize_file(j / "log", 0);
         return std::string();
       },
       Asked::Unreadable, 0, "leer"},
      {"first record damaged",
       [](const fs::path& j) {
         // Record 0 belongs to the opened file. Without it the later changes have nothing to build
         // on, so the journal counts as unreadable instead of being offered with losses.
         flipByte(j / "log", recordStarts(j / "log")[0] + 14, 0x01);
         return std::string();
       },
       Asked::Unreadable, 0, "beschädigt"},
      {"FIFO as log",
       [](const fs::path& j) {
         fs::remove(j / "log");
         if (::mkfifo((j / "log").c_str(), 0600) != 0) return std::string("no FIFO here");
         return std::string();
       },
       Asked::Unreadable, 0, "die Datei „log“ ist keine gewöhnliche Datei des Benutzers"},
      {"sparse 64 GiB log",
       [](const fs::path& j) {
         fs::resize_file(j / "log", std::uint64_t{64} << 30);
         return std::string();
       },
       Asked::Unreadable, 0, "zu groß"},
      {"log a planted link",
       [](const fs::path& j) {
         // The link leads to the very log the child wrote, so the refusal rests on the link and
         // not on the content.
         fs::rename(j / "log", j / "elsewhere");
         fs::create_symlink(j / "elsewhere", j / "log");
         return std::string();
       },
       Asked::Unreadable, 0, "die Datei „log“ ist keine gewöhnliche Datei des Benutzers"},
      {"journal folder a planted link",
       [](const fs::path& j) {
         // The real journal stays beside the link as `planted`, and the start must not ask about
         // that one either.
         fs::rename(j, j.parent_path() / "planted");
         fs::create_directory_symlink(j.parent_path() / "planted", j);
         return std::string();
       },
       Asked::Nothing, 0, ""},
      {"folder owned by another user",
       [](const fs::path& j) {
         if (::geteuid() != 0) return std::string("only root can give a folder to another user");
         if (::chown(j.c_str(), 65534, 65534) != 0) return std::string("chown to nobody refused");
         return std::string();
       },
       Asked::Nothing, 0, ""},
      {"folder writable by anyone",
       [](const fs::path& j) {
         fs::permissions(j, fs::perms::others_write, fs::perm_options::add);
         return std::string();
       },
       Asked::Nothing, 0, ""},
  };
  return table;
}

class DamagedJournalTest : public ::testing::Test {
 protected:
  DamagedJournalTest() { folder.write("Essen.csv", kOpenedFile); }

  // A child builds the window with its journal, runs the steps and is killed; its journal folder.
  // The journal folder the killed child left: the one that was not there before.
  fs::path journalKilledAfter(int changes) {
    // A test may have left other journals, so the new one is found by comparing the folder before
    // and after. On a first call the state folder does not exist yet, hence the check.
    std::set<fs::path> before;
    if (fs::exists(stateFolder))
      for (const auto& entry : fs::directory_iterator(stateFolder)) before.insert(entry.path());
    killedAfterInChildProcess([&] {
      TestWindow w;
      startRecovery(w.form, stateFolder);
      runSteps(w, folder, changes);
    });
    for (const auto& entry : fs::directory_iterator(stateFolder))
      if (!before.count(entry.path())) return entry.path();
    return {};
  }

  // Does the steps in a window that never calls `startRecovery`, so the result cannot depend on a
  // journal. `Essen.csv` is loaded again and must still hold what the child loaded.
  std::string expected(int changes) {
    TestWindow w;
    runSteps(w, folder, changes);
    return savedCategory(w, folder, "erwartet.csv");
  }

  TempFolder folder;
  const fs::path stateFolder = folder.path() / "state" / "pinwerk";
};

TEST_F(DamagedJournalTest, EachDamageIsAskedAboutAndOnlyCheckedBytesAreRestored) {
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.what);
    fs::remove_all(stateFolder);
    const fs::path journal = journalKilledAfter(3);
    const std::string skip = d.damage(journal);
    if (!skip.empty()) {
      std::cout << "[  SKIPPED ] " << d.what << ": " << skip << "\n";
      continue;
    }
    // Taken after the damage, so the comparison shows what the start did to the journal and not
    // what the damage did.
    const std::string before = snapshot(journal);

    TestWindow w;
    // Yes restores after an offer but deletes after `Unreadable`, so the answer has to follow the
    // kind of question.
    w.platform.answerNextQuestion(d.asked != Asked::Unreadable);  // restore, or keep for later
    startRecovery(w.form, stateFolder);
    if (d.asked == Asked::Nothing) {
      EXPECT_TRUE(w.platform.questions.empty());
      EXPECT_TRUE(snapshot(journal) == before) << "left untouched";
      continue;
    }
    ASSERT_EQ(w.platform.questions.size(), 1u);
    EXPECT_NE(w.platform.questions[0].find(de(d.named)), std::string::npos) << w.platform.questions[0];
    EXPECT_TRUE(w.platform.failures.empty());
    if (d.asked == Asked::Unreadable) {
      EXPECT_EQ(w.platform.questions[0],
                de("Ungespeicherte Änderungen aus einem früheren Lauf können nicht wiederhergestellt werden, weil "
                   "ihr Journal nicht gelesen werden kann:\n\n") +
                    shownName(journal) + ": " + de(d.named) +
                    de("\n\nSoll dieses Journal gelöscht werden? Mit „Nein“ bleibt es für später erhalten."));
      EXPECT_EQ(w.form.Memo.lines().count(), 0);
      EXPECT_TRUE(snapshot(journal) == before) << "kept for later as it was";
      TestWindow again;
      startRecovery(again.form, stateFolder);
      EXPECT_TRUE(again.platform.questions.empty()) << "a journal kept is not asked about again on its own";
      continue;
    }
    // Both sides are saved files: the restored window has to write the same bytes as one in which
    // the first `restoredChanges` steps were done by hand.
    EXPECT_EQ(savedCategory(w, folder, "wiederhergestellt.csv"), expected(d.restoredChanges));
  }
}

TEST_F(DamagedJournalTest, AKeptJournalIsNamedAgainWhenAnotherJoinsItAndJaDeletesThem) {
  const fs::path damaged = journalKilledAfter(3);
  fs::resize_file(damaged / "log", 0);
  TestWindow first;
  first.platform.answerNextQuestion(false);
  startRecovery(first.form, stateFolder);
  first.form.journal.discard();

  // No answer is queued for the child, because the kept journal alone brings up no question. That
  // journal is already in `before`, so the new one is returned.
  const fs::path other = journalKilledAfter(1);
  fs::remove(onlyBase(other));
  TestWindow second;
  second.platform.answerNextQuestion(true);
  startRecovery(second.form, stateFolder);
  ASSERT_EQ(second.platform.questions.size(), 1u);
  EXPECT_NE(second.platform.questions[0].find(damaged.filename().string()), std::string::npos)
      << second.platform.questions[0];
  EXPECT_NE(second.platform.questions[0].find(other.filename().string()), std::string::npos);
  EXPECT_EQ(second.platform.questions[0].rfind(de("Ungespeicherte Änderungen aus früheren Läufen können nicht "
                                                  "wiederhergestellt werden, weil ihre Journale nicht gelesen "
                                                  "werden können:\n\n"),
                                               0),
            0u)
      << second.platform.questions[0];
  EXPECT_NE(second.platform.questions[0].find(de("\n\nSollen diese Journale gelöscht werden? Mit „Nein“ bleiben sie "
                                                 "für später erhalten.")),
            std::string::npos);
  EXPECT_FALSE(fs::exists(damaged));
  EXPECT_FALSE(fs::exists(other));
}

TEST_F(DamagedJournalTest, NeinToADamagedJournalRemovesItOnlyAfterTheQuestion) {
  const fs::path journal = journalKilledAfter(3);
  // Record 1 is the first change, so the damage takes all three steps. It is still an offer,
  // because record 0 is good, and No therefore discards the journal where it would keep an
  // unreadable one.
  flipByte(journal / "log", recordStarts(journal / "log")[1] + 14, 0x20);
  TestWindow w;
  w.platform.answerNextQuestion(false);
  startRecovery(w.form, stateFolder);
  ASSERT_EQ(w.platform.questions.size(), 1u);
  EXPECT_NE(w.platform.questions[0].find(de("3 Änderungen")), std::string::npos) << w.platform.questions[0];
  EXPECT_NE(w.platform.questions[0].find(de("Mit „Nein“ werden sie verworfen.")), std::string::npos);
  EXPECT_FALSE(fs::exists(journal));
}

// A small file system of the test's own in a mount namespace of a child: what the child saw, or why
// the machine did not allow it.
std::string withOwnFileSystem(const fs::path& at, const std::string& options, unsigned long flags,
                              const std::function<std::string()>& work) {
  return inChildProcess([&]() -> std::string {
    // The mount namespace belongs to the child, so the mount disappears with it and needs no
    // unmounting.
    if (::unshare(CLONE_NEWNS) != 0) return "skip: no mount namespace here";
    // Without this the mount could propagate to the parent's namespace and outlast the child.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "skip: mounts not private";
    fs::create_directories(at);
    if (::mount("pinwerk-test", at.c_str(), "tmpfs", flags, options.c_str()) != 0) return "skip: no tmpfs mount";
    // Findings come back as text, since a failed expectation in the child would not count in the
    // parent. A leading `skip:` is reserved for the reasons above.
    return work();
  });
}

std::string noticesOf(const TestWindow& w) {
  std::string seen;
  for (const auto& message : w.platform.messages) seen += message.text + "|";
  return seen;
}

TEST_F(DamagedJournalTest, AJournalThatCannotBeWrittenIsAnnouncedOncePerSession) {
  struct Case {
    const char* what;
    std::string options;
    unsigned long flags;
  };
  // 1 MiB would hold the copy, so the first case fails for its read-only flag alone; the second is
  // writable but has 65,536 bytes for a line of more than 200,000.
  for (const Case& c : {Case{"read-only folder", "size=1m", MS_RDONLY}, Case{"full file system", "size=64k", 0}}) {
    SCOPED_TRACE(c.what);
    const fs::path state = folder.path() / "klein";
    const std::string report = withOwnFileSystem(state, c.options, c.flags, [&] {
      TestWindow w;
      startRecovery(w.form, state / "pinwerk");
      // The opened file's copy does not fit a full file system; a read-only one takes nothing at all.
      std::string big(200000, 'x');
      // Written beside the mount, in the ordinary temporary folder, so the file loads and just the
      // journal lacks room.
      folder.write("Gross.csv", "Turm," + big + ",1,2,,,,\r\n");
      w.platform.answerNextDialog(folder.file("Gross.csv"));
      w.form.ladenBtn.click();
      // A further change after the failed write: it goes unrecorded too, yet must not bring a
      // second notice.
      w.form.neuBtn.click();
      w.form.ObjektCB.typeText("A");
      w.form.einfuegenBtn.click();
      return noticesOf(w);
    });
    if (report.rfind("skip:", 0) == 0) {
      std::cout << "[  SKIPPED ] " << c.what << ": " << report << "\n";
      continue;
    }
    EXPECT_EQ(std::count(report.begin(), report.end(), '|'), 1) << report;
    EXPECT_NE(report.find(de("überstehen daher keinen Absturz")), std::string::npos) << report;
  }
}

TEST_F(DamagedJournalTest, AStateFolderOfAnotherUserIsNotUsedAndTheUserIsToldWhy) {
  struct Case {
    const char* what;
    std::function<std::string()> foreign;  // a reason to skip, or empty
    const char* why;
  };
  const std::vector<Case> cases = {
      {"writable by others",
       [&] {
         fs::permissions(stateFolder, fs::perms::others_write, fs::perm_options::add);
         return std::string();
       },
       "Der Ordner ist für andere Benutzer beschreibbar."},
      {"another user's",
       [&] {
         if (::geteuid() != 0) return std::string("only root can give a folder to another user");
         if (::chown(stateFolder.c_str(), 65534, 65534) != 0) return std::string("chown to nobody refused");
         return std::string();
       },
       "Der Ordner gehört einem anderen Benutzer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(stateFolder);
    // The journal is made while the state folder is still acceptable; the folder changes hands or
    // permissions afterwards.
    const fs::path left = journalKilledAfter(3);
    if (const std::string skip = c.foreign(); !skip.empty()) {
      std::cout << "[  SKIPPED ] " << c.what << ": " << skip << "\n";
      continue;
    }
    const std::string before = snapshot(left);
    TestWindow w;
    startRecovery(w.form, stateFolder);
    EXPECT_FALSE(w.form.journal.active());
    EXPECT_TRUE(w.platform.questions.empty()) << "no journal of such a folder is offered";
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              de("Ungespeicherte Änderungen können nicht im Journal unter ") + shownName(stateFolder) +
                  de(" gesichert werden und überstehen daher keinen Absturz des Programms. ") + de(c.why));
    // The one entry is the child's journal, so the new window added none of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(stateFolder), fs::directory_iterator()), 1);
    EXPECT_TRUE(snapshot(left) == before);
  }
}

TEST_F(DamagedJournalTest, ALongLineChangedManyTimesKeepsTheJournalNearTheCategorysSize) {
  // Twenty records holding this line whole would come to 60 million bytes, while the limit of four
  // times the category's 3,000,032 bytes is 12,000,128.
  const std::string street(3'000'000, 's');
  folder.write("Essen.csv", "Turm,k," + street + ",1,2,,,,\r\nSee,u,3,4,,,,\r\n");
  const std::uint64_t categorySize = fs::file_size(folder.path() / "Essen.csv");
  std::uintmax_t largest = 0;
  TestWindow w;
  startRecovery(w.form, stateFolder);
  w.platform.answerNextDialog(folder.file("Essen.csv"));
  w.form.ladenBtn.click();
  for (int i = 0; i < 20; ++i) {
    w.form.ObjektCB.pick(1);
    w.form.KommentarEd.typeText("k");
    w.form.aendernBtn.click();
    std::uintmax_t size = 0;
    // Measured after each change, because a size taken once at the end would miss a peak in
    // between.
    for (const auto& entry : fs::recursive_directory_iterator(w.form.journal.folder())) size += entry.file_size();
    largest = std::max(largest, size);
  }
  EXPECT_LT(largest, 4 * categorySize);

  // A copy of the journal after its new bases (a copy of the lock is nobody's lock) gives back the
  // category as saving it writes it.
  const fs::path copy = folder.path() / "kopie" / "pinwerk";
  fs::create_directories(copy);
  // Copied before saving, so that whatever saving does to the journal cannot reach the copy.
  fs::copy(w.form.journal.folder(), copy / w.form.journal.folder().filename());
  const std::string want = savedCategory(w, folder, "erwartet.csv");
  TestWindow restored;
  restored.platform.answerNextQuestion(true);
  startRecovery(restored.form, copy);
  ASSERT_EQ(restored.platform.questions.size(), 1u);
  EXPECT_EQ(savedCategory(restored, folder, "wiederhergestellt.csv"), want);
}

}  // namespace
