// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, saving and closing: real files in a temporary folder, the dialogs answered by a script.
#include "category/category_files.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/child_process.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "symbol/bmp_file.h"
#include "symbol/default_symbol.h"
#include "system/folder_lock.h"
#include "text/windows1252.h"

namespace fs = std::filesystem;

namespace {

// The failure report's texts, as the user reads them (with the period the report adds).
std::string cannotOpen(const std::string& name) { return de("Datei ") + name + de(" kann nicht geöffnet werden."); }
std::string cannotCreate(const std::string& name) { return "Datei " + name + " kann nicht erstellt werden."; }

// Every file and folder below `folder`, as relative paths in order.
std::vector<std::string> contentsOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const auto& text : texts) all += (all.empty() ? "" : " / ") + text;
  return all;
}

// Makes the file system calls of this process refuse O_TMPFILE, as a file system without files that
// have no name does. False where this cannot be arranged.
bool refuseUnnamedFiles() {
#if defined(__x86_64__)
  constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY;
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamed, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
  return false;
#endif
}

// A BMP file the program would never write itself: 20 x 10 pixels and two bytes after the pixels,
// so that only keeping the file's own bytes writes it back unchanged.
std::string foreignSymbolFile() {
  QImage image(20, 10, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 12, y * 25, 99));
  }
  return encodeBmp24(image) + "\x01\x02";
}

// The main window as the program builds it, with the platform's answers scripted.
struct Window : TestWindow {};

class CategoryFiles : public ::testing::Test {
 protected:
  // "Öffnen" on a file of the test folder.
  void open(const std::string& name) { open(window, name); }
  void open(Window& w, const std::string& name) {
    w.platform.answerNextDialog(folder.file(name));
    w.form.ladenBtn.click();
  }
  // "Speichern" on a modified category, confirmed with a file of the test folder.
  void save(const std::string& name) {
    window.form.speichernBtn.setEnabled(true);
    window.platform.answerNextDialog(folder.file(name));
    window.form.speichernBtn.click();
  }

  TempFolder folder;
  Window window;
  TForm1& form = window.form;
  ScriptedPlatform& platform = window.platform;
};

// --- Opening and saving the text --------------------------------------------------------------------

TEST_F(CategoryFiles, OpenThenSaveWritesTheTextWithCrLfBreaks) {
  std::string allBytes;
  for (int c = 1; c < 256; ++c) {
    if (c != '\r' && c != '\n') allBytes += static_cast<char>(c);
  }
  const struct {
    const char* what;
    std::string file;
    std::string saved;
  } cases[] = {
      {"CR LF", "a,1\r\nb,2\r\n", "a,1\r\nb,2\r\n"},
      {"LF alone", "a,1\nb,2\n", "a,1\r\nb,2\r\n"},
      {"CR alone", "a,1\rb,2\r", "a,1\r\nb,2\r\n"},
      {"mixed", "a\r\nb\nc\rd\r\n", "a\r\nb\r\nc\r\nd\r\n"},
      {"CR before CR LF", "a\r\r\nb\r\n", "a\r\n\r\nb\r\n"},
      {"no break after the last line", "a,1\r\nb,2", "a,1\r\nb,2"},
      {"empty lines", "a\r\n\r\n\nb\r\n", "a\r\n\r\n\r\nb\r\n"},
      {"only breaks", "\n\r\n", "\r\n\r\n"},
      {"empty file", "", ""},
      {"NUL ends the text", std::string("a\r\nb\0c\r\nd\r\n", 11), "a\r\nb"},
      {"NUL first", std::string("\0a\r\n", 4), ""},
      {"every byte but the breaks", allBytes + "\r\n" + allBytes, allBytes + "\r\n" + allBytes},
      {"the bytes Windows-1252 leaves open", "\x81\x8D\x8F\x90\x9D\r\n", "\x81\x8D\x8F\x90\x9D\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("In.csv", c.file);
    open("In.csv");
    save("Out.csv");
    EXPECT_EQ(folder.read("Out.csv"), c.saved);
    EXPECT_EQ(joined(platform.failures), "");
    EXPECT_FALSE(form.speichernBtn.enabled());
  }
}

TEST_F(CategoryFiles, ObjectsAddedOrDeletedAfterALastLineWithoutBreak) {
  folder.write("Kat.csv", "a,1\r\nb,2");

  open("Kat.csv");
  form.ObjektCB.editText("neu");
  form.einfuegenBtn.click();
  ASSERT_EQ(form.Memo.lines().count(), 3);
  save("Mehr.csv");
  EXPECT_EQ(folder.read("Mehr.csv"), "a,1\r\nb,2\r\n" + std::string(form.Memo.lines().line(2)));

  open("Kat.csv");
  form.ObjektCB.pick(2);
  form.loeschenBtn.click();
  save("Weniger.csv");
  EXPECT_EQ(folder.read("Weniger.csv"), "a,1\r\n");
}

// --- Opening: the window afterwards -----------------------------------------------------------------

TEST_F(CategoryFiles, OpeningShowsAndSelectsTheFirstObjectAndLeavesTheModifiedState) {
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified before" : "not modified before");
    Window w;
    folder.write("Restaurants.csv", de("Pizzeria Roma,Holzofen,8.12345,50.5,60311,Frankfurt,Römerberg,1\r\n"
                                       "Bistro,,,,,,,\r\n"));
    w.form.KategorieEd.setText("Alt");
    w.form.speichernBtn.setEnabled(modified);
    w.form.Standort1GB.setVisible(false);
    w.form.Standort3GB.setVisible(true);

    open(w, "Restaurants.csv");

    const TForm1& f = w.form;
    EXPECT_EQ(f.KategorieEd.text(), "Restaurants");
    EXPECT_TRUE(f.Panel1.enabled());
    ASSERT_EQ(f.ObjektCB.items().count(), 3);
    EXPECT_EQ(f.ObjektCB.items().text(0), kNeuMarker);
    EXPECT_EQ(f.ObjektCB.items().text(1), "Pizzeria Roma");
    EXPECT_EQ(f.ObjektCB.items().text(2), "Bistro");
    EXPECT_EQ(f.ObjektCB.itemIndex(), 1);
    EXPECT_EQ(f.ObjektCB.text(), "Pizzeria Roma");
    EXPECT_EQ(f.KommentarEd.text(), "Holzofen");
    EXPECT_EQ(f.StrasseEd.text(), de("Römerberg"));
    EXPECT_TRUE(f.Standort1GB.visible());
    EXPECT_FALSE(f.Standort2GB.visible());
    EXPECT_FALSE(f.Standort3GB.visible());
    EXPECT_TRUE(f.RadioButton1.checked());
    EXPECT_TRUE(f.neuObjBtn.enabled());
    EXPECT_TRUE(f.loeschenBtn.enabled());
    EXPECT_TRUE(f.aendernBtn.visible());
    EXPECT_TRUE(f.einfuegenBtn.visible());
    EXPECT_FALSE(f.einfuegenBtn.enabled());
    EXPECT_EQ(f.speichernBtn.enabled(), modified);
    EXPECT_EQ(joined(w.platform.failures), "");
  }
}

TEST_F(CategoryFiles, AnEmptyFileOpensAsACategoryWithoutObjects) {
  form.KommentarEd.setText("alt");
  folder.write("Leer.csv", "");
  open("Leer.csv");
  EXPECT_EQ(form.Memo.lines().count(), 0);
  EXPECT_EQ(form.ObjektCB.items().count(), 1);
  EXPECT_EQ(form.ObjektCB.itemIndex(), -1);
  EXPECT_EQ(form.ObjektCB.text(), "");
  EXPECT_EQ(form.KommentarEd.text(), "");
  EXPECT_TRUE(form.loeschenBtn.enabled());
  EXPECT_TRUE(form.aendernBtn.visible());
}

TEST_F(CategoryFiles, TheCategoryNameIsTheFileNameUpToItsFirstDotAndNamesTheSymbolLookedFor) {
  const std::string symbolFile = foreignSymbolFile();
  const struct {
    const char* file;
    const char* name;
  } cases[] = {
      {"Restaurants.csv", "Restaurants"},
      {"Essen.alt.csv", "Essen"},
      {"St. Peter.csv", "St"},
      {"Ohne Punkt", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Window w;
    folder.write(c.file, "Objekt,,,,,,,\r\n");
    folder.write(std::string(c.name) + ".bmp", symbolFile);
    open(w, c.file);
    EXPECT_EQ(w.form.KategorieEd.text(), c.name);
    EXPECT_EQ(w.form.symbol.fileData(), symbolFile);
    EXPECT_EQ(joined(w.platform.failures), "");
  }
}

TEST_F(CategoryFiles, CancelInTheOpenDialogChangesNothing) {
  folder.write("Kat.csv", "a,A,,,,,,\r\nb,B,,,,,,\r\n");
  open("Kat.csv");
  form.ObjektCB.pick(2);
  form.OpenDialog.setFileName("vorher.csv");
  platform.answerNextDialog(std::nullopt);

  form.ladenBtn.click();

  ASSERT_EQ(platform.dialogCalls.size(), 2u);
  const auto& call = platform.dialogCalls.back();
  EXPECT_EQ(call.kind, FileDialog::Kind::Open);
  EXPECT_EQ(call.filter, form.OpenDialog.filter());
  EXPECT_EQ(call.defaultExtension, "");
  EXPECT_EQ(call.fileName, "");
  EXPECT_EQ(form.Memo.lines().text(), "a,A,,,,,,\r\nb,B,,,,,,\r\n");
  EXPECT_EQ(form.KategorieEd.text(), "Kat");
  EXPECT_EQ(form.ObjektCB.itemIndex(), 2);
  EXPECT_EQ(form.KommentarEd.text(), "B");
}

// A window with a category in it, modified in ways that opening would change.
void prepareWindowWithACategory(TForm1& f) {
  f.KategorieEd.setText("Alt");
  f.Memo.lines().append("a,A");
  f.Memo.lines().append("b,B");
  f.ObjektCB.setItemIndex(2);
  f.KommentarEd.setText("B");
  f.Standort1GB.setVisible(false);
  f.Standort2GB.setVisible(true);
}

// What a failed opening must leave as prepareWindowWithACategory made it, one text to compare.
std::string windowState(const TForm1& f) {
  return f.Memo.lines().text() + " | " + f.KategorieEd.text() + " | entry " + std::to_string(f.ObjektCB.itemIndex()) +
         " " + f.ObjektCB.text() + " | " + f.KommentarEd.text() + (f.neuObjBtn.enabled() ? " | neuObj on" : "") +
         (f.Standort1GB.visible() ? " | decimal panel" : "") + (f.Standort2GB.visible() ? " | DMS panel" : "") +
         (f.symbol.fileData() == defaultSymbolFile() ? "" : " | symbol changed");
}
const std::string kPreparedState = "a,A\r\nb,B\r\n | Alt | entry 2 b | B | DMS panel";

// A failed "Öffnen" leaves the window exactly as it was: the file is read whole before anything changes.
TEST_F(CategoryFiles, OpeningAFileThatCannotBeReadChangesNothing) {
  const struct {
    const char* what;
    std::string file;
    std::function<bool(const TempFolder&)> prepare;  // false: this file system cannot make the case
  } cases[] = {
      {"missing file", "Fehlt.csv", [](const TempFolder&) { return true; }},
      {"a folder", "Ordner.csv", [](const TempFolder& f) { return fs::create_directory(f.path() / "Ordner.csv"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.prepare(folder)) {
      ADD_FAILURE() << "could not prepare the case";
      continue;
    }
    Window w;
    prepareWindowWithACategory(w.form);

    open(w, c.file);

    EXPECT_EQ(joined(w.platform.failures), cannotOpen(folder.file(c.file)));
    EXPECT_EQ(windowState(w.form), kPreparedState);
  }
}

// "Abbrechen" at any report of progress, up to the last one before the window changes, leaves the
// window as it was, for a category file read in several pieces and for another program's file; the
// next "Öffnen" of the same file works.
TEST_F(CategoryFiles, ACancelledOpenOrImportLeavesTheWindowAsItWas) {
  std::string lines;
  while (lines.size() < 300 * 1024) lines += "Turm " + std::to_string(lines.size()) + ",Aussicht,13.4,52.5,,,,\r\n";
  folder.write("Neu.csv", lines);
  QImage symbol(16, 16, QImage::Format_RGB888);
  symbol.fill(Qt::red);
  folder.write("Neu.bmp", encodeBmp24(symbol));
  folder.write("Punkte.gpx", "<gpx><wpt lat=\"52.5\" lon=\"13.4\"><name>Turm</name></wpt></gpx>");
  for (const char* file : {"Neu.csv", "Punkte.gpx"}) {
    SCOPED_TRACE(file);
    Window whole;
    open(whole, file);
    const int steps = whole.platform.workSteps;
    ASSERT_GT(steps, 1);
    EXPECT_EQ(whole.platform.workTexts,
              std::vector<std::string>{de("Datei ") + folder.file(file) + de(" wird geöffnet …")});
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE(step);
      Window w;
      prepareWindowWithACategory(w.form);
      w.platform.cancelWorkAt(step);
      open(w, file);
      EXPECT_EQ(windowState(w.form), kPreparedState);
      EXPECT_TRUE(w.platform.failures.empty());
      EXPECT_TRUE(w.platform.messages.empty());
      open(w, file);
      EXPECT_EQ(windowState(w.form), windowState(whole.form));
    }
  }
}

long statusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  }
  return -1;
}

// Files whose content drives more allocations than the memory left holds: 200 MB of line breaks are
// 200 million lines, whose index of four bytes a line does not fit, and a table of ten million points
// is more objects than the importer can hold. Every allocation fails into the German message, never
// into a crash, and the window stays as it was, still able to open the next file.
TEST_F(CategoryFiles, AFileTooLargeForTheMemoryLeftChangesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so no address-space limit can be set";
#else
  {
    std::ofstream breaks(folder.path() / "Umbrueche.csv", std::ios::binary);
    const std::string block(1 << 20, '\n');
    for (int mb = 0; mb < 200; ++mb) breaks.write(block.data(), static_cast<std::streamsize>(block.size()));
    std::ofstream table(folder.path() / "Tabelle.csv", std::ios::binary);
    table << "lat,lon\n";
    std::string rows;
    for (int k = 0; k < 1000; ++k) rows += "1,2\n";
    for (int k = 0; k < 10000; ++k) table << rows;
  }
  folder.write("Klein.csv", "x,X\r\n");
  for (const char* file : {"Umbrueche.csv", "Tabelle.csv"}) {
    SCOPED_TRACE(file);
    const std::string report = inChildProcess([&] {
      // The text fits in what is left, what the content makes of it does not.
      const rlim_t limit = static_cast<rlim_t>(statusKib("VmSize:") + (512 << 10)) << 10;
      const rlimit space{limit, limit};
      if (::setrlimit(RLIMIT_AS, &space) != 0) return std::string("skip: no address-space limit");
      Window w;
      prepareWindowWithACategory(w.form);
      open(w, file);
      std::string result = joined(w.platform.failures) + " || " + windowState(w.form);
      w.platform.failures.clear();
      open(w, "Klein.csv");
      return result + " || then " + joined(w.platform.failures) + std::to_string(w.form.Memo.lines().count()) + " line";
    });
    if (report.starts_with("skip: ")) GTEST_SKIP() << report;
    EXPECT_EQ(report, de("Text überschreitet Memo-Kapazität.") + " || " + kPreparedState + " || then 1 line");
  }
#endif
}

// A NUL ends the text: a file of 2 GiB of zeros (sparse, no disk needed) is an empty category, and
// nothing of its size is read or kept.
TEST_F(CategoryFiles, ASparseFileOfZerosOpensEmptyAndKeepsNoMemory) {
  {
    const int fd = ::open((folder.path() / "Nullen.csv").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
    ::close(fd);
  }
  prepareWindowWithACategory(form);
  [[maybe_unused]] const long sizeBefore = statusKib("VmSize:");

  open("Nullen.csv");

  EXPECT_EQ(joined(platform.failures), "");
  EXPECT_EQ(form.Memo.lines().count(), 0);
  EXPECT_EQ(form.Memo.lines().text(), "");
  EXPECT_EQ(form.KategorieEd.text(), "Nullen");
#if !defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer keeps what is freed mapped for a while (its quarantine), so only a plain build
  // shows the address space the program itself keeps.
  EXPECT_LT(statusKib("VmSize:") - sizeBefore, 64 << 10) << "KiB of address space kept";
#endif
}

// The text is a copy taken when the file was opened: another program truncating or rewriting the
// file afterwards changes nothing in the window, and saving writes what was read.
TEST_F(CategoryFiles, AFileChangedByAnotherProgramAfterOpeningLeavesTheCategoryAsRead) {
  std::string original;
  for (int k = 0; k < 20000; ++k) original += "Objekt " + std::to_string(k) + ",Kommentar,13.5,52.5,,,,\r\n";
  folder.write("Kat.csv", original);
  open("Kat.csv");

  for (const off_t length : {off_t{0}, off_t{4096}}) {
    SCOPED_TRACE(length);
    ASSERT_EQ(::truncate(folder.file("Kat.csv").c_str(), length), 0);
    form.ObjektCB.pick(19999);
    EXPECT_EQ(form.ObjektCB.text(), "Objekt 19998");
    folder.write("Kat.csv", std::string(original.size(), 'X'));
  }
  save("Kat.csv");
  EXPECT_EQ(folder.read("Kat.csv"), original);
}

TEST_F(CategoryFiles, ASymbolFileThatIsNoBitmapFailsAfterTheCategoryIsOpen) {
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"not a BMP", "Dies ist kein Bild, sondern nur Text.", de("Bitmap ist ungültig.")},
      {"shorter than its header", std::string("BM\x36\x03\0\0", 6), "Stream-Lesefehler."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    folder.write("Kat.csv", "a,A\r\nb,B\r\n");
    folder.write("Kat.bmp", c.bytes);
    open(w, "Kat.csv");
    EXPECT_EQ(joined(w.platform.failures), c.message);
    EXPECT_EQ(w.form.KategorieEd.text(), "Kat");
    EXPECT_EQ(w.form.Memo.lines().count(), 2);
    EXPECT_EQ(w.form.ObjektCB.itemIndex(), 1);
    EXPECT_TRUE(w.form.aendernBtn.visible());
    EXPECT_EQ(w.form.symbol.fileData(), defaultSymbolFile());
  }
}

// --- Saving ------------------------------------------------------------------------------------------

// The file a save replaces is held open until the save is done and closed afterwards without
// waiting: saving over the same file again and again keeps no descriptor of the files replaced.
TEST_F(CategoryFiles, SavingOverAFileAgainAndAgainKeepsNoReplacedFileOpen) {
  const auto descriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  folder.write("Kat.csv", "a,1\r\n");
  open("Kat.csv");
  save("Kat.csv");
  const auto afterFirst = descriptors();
  for (int k = 0; k < 20; ++k) save("Kat.csv");
  for (int wait = 0; wait < 500 && descriptors() > afterFirst; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The file the first save replaced may still be open when counted: the count may only fall.
  EXPECT_LE(descriptors(), afterFirst);
  EXPECT_EQ(folder.read("Kat.csv"), "a,1\r\n");
}

TEST_F(CategoryFiles, TheSaveDialogProposesTheCategoryName) {
  form.KategorieEd.setText("Essen");
  save("Essen.csv");
  ASSERT_EQ(platform.dialogCalls.size(), 1u);
  const auto& call = platform.dialogCalls[0];
  EXPECT_EQ(call.kind, FileDialog::Kind::Save);
  EXPECT_EQ(call.filter, form.SaveDialog.filter());
  EXPECT_EQ(call.defaultExtension, "csv");
  EXPECT_EQ(call.fileName, "Essen");
}

TEST_F(CategoryFiles, CancelInTheSaveDialogWritesNothingAndStaysModified) {
  for (const char* name : {"", "Essen"}) {
    SCOPED_TRACE(name);
    form.KategorieEd.setText(name);
    form.Memo.lines().append("a,A");
    form.speichernBtn.setEnabled(true);
    platform.answerNextDialog(std::nullopt);
    form.speichernBtn.click();
    EXPECT_EQ(platform.dialogCalls.back().fileName, name);
    EXPECT_TRUE(form.speichernBtn.enabled());
    EXPECT_TRUE(contentsOf(folder.path()).empty());
  }
}

TEST_F(CategoryFiles, SavingWritesTheSymbolBesideTheCategoryFileUnderTheCategoryName) {
  fs::create_directory(folder.path() / "Ziel");
  form.KategorieEd.setText("Essen");
  form.Memo.lines().append("a,A");
  save("Ziel/Anders.csv");
  EXPECT_EQ(joined(platform.failures), "");
  EXPECT_EQ(contentsOf(folder.path()), (std::vector<std::string>{"Ziel", "Ziel/Anders.csv", "Ziel/Essen.bmp"}));
  EXPECT_EQ(folder.read("Ziel/Anders.csv"), "a,A\r\n");
  const std::string symbol = folder.read("Ziel/Essen.bmp");
  EXPECT_EQ(symbol.size(), 822u);
  EXPECT_EQ(symbol, defaultSymbolFile());
}

TEST_F(CategoryFiles, WithAnEmptyCategoryNameTheSymbolFileIsDotBmp) {
  save("Kat.csv");
  EXPECT_EQ(platform.dialogCalls.back().fileName, "");
  EXPECT_EQ(contentsOf(folder.path()), (std::vector<std::string>{".bmp", "Kat.csv"}));
}

TEST_F(CategoryFiles, ANameWithoutExtensionIsSavedWithCsv) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"Kat", "Kat.csv"},
      {"St. Peter", "St. Peter.csv"},
      {"Kat.csv", "Kat.csv"},
      {"Kat.txt", "Kat.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TempFolder own;
    Window w;
    w.form.KategorieEd.setText("K");
    w.form.speichernBtn.setEnabled(true);
    w.platform.answerNextDialog(own.file(c.typed));
    w.form.speichernBtn.click();
    EXPECT_EQ(contentsOf(own.path()), (std::vector<std::string>{"K.bmp", c.written}));
  }
}

TEST_F(CategoryFiles, ASymbolFileReadOnOpeningIsWrittenBackByteForByte) {
  const std::string symbolFile = foreignSymbolFile();
  folder.write("Restaurants.csv", "a,A\r\n");
  folder.write("Restaurants.bmp", symbolFile);
  open("Restaurants.csv");
  EXPECT_EQ(form.symbol.image().size(), QSize(20, 10));

  fs::create_directory(folder.path() / "Kopie");
  save("Kopie/Restaurants.csv");
  EXPECT_EQ(folder.read("Kopie/Restaurants.bmp"), symbolFile);

  // A category without a symbol file of its own takes on the one shown.
  folder.write("Ohne.csv", "b,B\r\n");
  open("Ohne.csv");
  save("Kopie/Ohne.csv");
  EXPECT_EQ(folder.read("Kopie/Ohne.bmp"), symbolFile);
}

TEST_F(CategoryFiles, SavingOverAFileKeepsItsPermissionsAndALinkStaysALink) {
  folder.write("Kat.csv", "alt\r\n");
  fs::permissions(folder.path() / "Kat.csv", fs::perms(0640));
  form.Memo.lines().append("neu");
  save("Kat.csv");
  EXPECT_EQ(folder.read("Kat.csv"), "neu\r\n");
  EXPECT_EQ(fs::status(folder.path() / "Kat.csv").permissions() & fs::perms::all, fs::perms(0640));

  const mode_t mask = ::umask(022);
  save("Neu.csv");
  ::umask(mask);
  EXPECT_EQ(fs::status(folder.path() / "Neu.csv").permissions() & fs::perms::all, fs::perms(0644));

  fs::create_directory(folder.path() / "Echt");
  folder.write("Echt/Kat.csv", "alt\r\n");
  fs::create_symlink("Echt/Kat.csv", folder.path() / "Verweis.csv");
  save("Verweis.csv");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "Verweis.csv"));
  EXPECT_EQ(folder.read("Echt/Kat.csv"), "neu\r\n");
}

// The disk filling up part-way: the child may write no more than 64 KiB to any file. Lines added are
// written by the program, the runs of a text read by the system; either way fails the same.
TEST_F(CategoryFiles, ADiskFullWhileSavingKeepsThePreviousFileAndTheModifiedState) {
  const std::string previous = "alt,1\r\n";
  for (const bool added : {true, false}) {
    SCOPED_TRACE(added ? "lines added" : "a text read");
    folder.write("Kat.csv", previous);
    form.KategorieEd.setText("Kat");
    std::string text;
    for (int i = 0; i < 5000; ++i) {
      text += "Objekt " + std::to_string(i) + ",Kommentar,8.12345,50.12345,60311,Frankfurt,,1\r\n";
    }
    form.Memo.lines().assignText(added ? std::string() : text);
    if (added) {
      for (int i = 0; i < 5000; ++i) {
        form.Memo.lines().append("Objekt " + std::to_string(i) + ",Kommentar,8.12345,50.12345,60311,Frankfurt,,1");
      }
    }
    form.speichernBtn.setEnabled(true);

    const std::string report = inChildProcess([&] {
      const rlimit limit{64 * 1024, 64 * 1024};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
      std::signal(SIGXFSZ, SIG_IGN);
      platform.answerNextDialog(folder.file("Kat.csv"));
      form.speichernBtn.click();
      return joined(platform.failures) + (form.speichernBtn.enabled() ? " | modified" : " | not modified");
    });

    EXPECT_EQ(report, "Stream-Schreibfehler. | modified");
    EXPECT_EQ(folder.read("Kat.csv"), previous);
    EXPECT_EQ(contentsOf(folder.path()), std::vector<std::string>{"Kat.csv"});
  }
}

// "Abbrechen" while saving, at any report of progress, leaves the old file whole, no temporary file
// and no symbol file, and the category modified; the next "Speichern" writes it. Lines added are
// written by the program, the runs of a text read by the system; either way a cancel comes through.
TEST_F(CategoryFiles, ACancelledSaveLeavesTheOldFileWholeAndTheCategoryModified) {
  const std::string previous = "alt,1\r\n";
  for (const bool added : {true, false}) {
    SCOPED_TRACE(added ? "lines added" : "a text read");
    folder.write("Kat.csv", previous);
    form.KategorieEd.setText("Kat");
    form.Memo.lines().clear();
    std::string text;
    while (text.size() < 3u << 20) {
      const std::string line =
          "Objekt " + std::to_string(text.size()) + ",Kommentar,8.12345,50.12345,60311,Frankfurt,,1";
      if (added) form.Memo.lines().append(line);
      text += line + "\r\n";
    }
    if (!added) form.Memo.lines().assignText(text);
    form.speichernBtn.setEnabled(true);
    for (int step = 1;; ++step) {
      SCOPED_TRACE(step);
      platform.cancelWorkAt(step);
      save("Kat.csv");
      if (platform.workSteps < step) break;
      EXPECT_EQ(folder.read("Kat.csv"), previous);
      EXPECT_EQ(contentsOf(folder.path()), std::vector<std::string>{"Kat.csv"});
      EXPECT_TRUE(form.speichernBtn.enabled());
      EXPECT_TRUE(platform.failures.empty());
      ASSERT_LT(step, 100);
    }
    // The loop ended on a save that ran to its end, its steps all passed: the bar moved on the way.
    EXPECT_GT(platform.workSteps, 2);
    EXPECT_EQ(folder.read("Kat.csv"), text);
    EXPECT_FALSE(form.speichernBtn.enabled());
    fs::remove(folder.path() / "Kat.bmp");
  }
}

TEST_F(CategoryFiles, ACategoryFileThatCannotBeMadeLeavesEverythingAsItWas) {
  const struct {
    const char* what;
    const char* target;
  } cases[] = {
      {"its folder is a file", "Datei/Kat.csv"},
      {"a folder of that name", "Ordner.csv"},
      {"a folder that does not exist", "Fehlt/Kat.csv"},
  };
  folder.write("Datei", "keine Ordner\r\n");
  fs::create_directory(folder.path() / "Ordner.csv");
  const auto before = contentsOf(folder.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    w.form.KategorieEd.setText("Kat");
    w.form.speichernBtn.setEnabled(true);
    w.platform.answerNextDialog(folder.file(c.target));
    w.form.speichernBtn.click();
    EXPECT_EQ(joined(w.platform.failures), cannotCreate(folder.file(c.target)));
    EXPECT_TRUE(w.form.speichernBtn.enabled());
    EXPECT_EQ(contentsOf(folder.path()), before);
  }
}

// Root writes into read-only folders and files, so the child gives up its rights first.
TEST_F(CategoryFiles, ACategoryFileInAReadOnlyFolderOrOverAReadOnlyFileIsNotMade) {
  fs::permissions(folder.path(), fs::perms(0755));
  fs::create_directory(folder.path() / "Nurlesen");
  fs::create_directory(folder.path() / "Offen");
  folder.write("Offen/Kat.csv", "alt\r\n");
  fs::permissions(folder.path() / "Offen", fs::perms(0777));
  fs::permissions(folder.path() / "Offen/Kat.csv", fs::perms(0444));
  fs::permissions(folder.path() / "Nurlesen", fs::perms(0555));
  const auto before = contentsOf(folder.path());

  for (const char* target : {"Nurlesen/Kat.csv", "Offen/Kat.csv"}) {
    SCOPED_TRACE(target);
    const std::string report = inChildProcess([&] {
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        return std::string("skip: cannot give up root");
      }
      // Where a file can still be made the case cannot be shown here.
      const std::string probe = folder.file("Nurlesen/probe");
      const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
      if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return std::string("skip: read-only folders are writable here");
      }
      form.KategorieEd.setText("Kat");
      form.speichernBtn.setEnabled(true);
      platform.answerNextDialog(folder.file(target));
      form.speichernBtn.click();
      return joined(platform.failures) + (form.speichernBtn.enabled() ? " | modified" : " | not modified");
    });
    if (report.starts_with("skip: ")) GTEST_SKIP() << report;
    EXPECT_EQ(report, cannotCreate(folder.file(target)) + " | modified");
    EXPECT_EQ(contentsOf(folder.path()), before);
    EXPECT_EQ(folder.read("Offen/Kat.csv"), "alt\r\n");
  }
}

// The category file is written and the modified state cleared; the symbol file stays in this folder or is not made.
TEST_F(CategoryFiles, ASymbolFileThatCannotBeMadeFailsAfterTheCategoryFile) {
  const std::string tooLong(300, 'x');
  for (const std::string& name : std::vector<std::string>{"../Ausbruch", "a\\b", tooLong}) {
    SCOPED_TRACE(name.substr(0, 20));
    TempFolder own;
    Window w;
    w.form.KategorieEd.setText(name);
    w.form.Memo.lines().append("a,A");
    w.form.speichernBtn.setEnabled(true);
    w.platform.answerNextDialog(own.file("Kat.csv"));
    w.form.speichernBtn.click();
    EXPECT_EQ(joined(w.platform.failures), cannotCreate(name + ".bmp"));
    EXPECT_FALSE(w.form.speichernBtn.enabled());
    EXPECT_EQ(contentsOf(own.path()), std::vector<std::string>{"Kat.csv"});
    EXPECT_FALSE(fs::exists(own.path().parent_path() / "Ausbruch.bmp"));
  }
}

// --- Links, names and other programs ------------------------------------------------------------------

// A link in a sticky folder that anyone may write to (like the system's temporary folder) could
// have been planted by anyone: saving follows it only when it belongs to the user or to the folder's
// owner, and otherwise leaves the file it points to alone. Giving a link to another user takes root.
TEST_F(CategoryFiles, ALinkInASharedStickyFolderIsFollowedOnlyWhenTheUserOrTheFolderOwnerMadeIt) {
  const uid_t self = ::geteuid();
  const uid_t other = self == 0 ? 65534 : 0;
  const struct {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    const char* planted;  // the link's name in the shared folder
    bool viaOwnLink;      // the dialog names a link of the user's that leads to the planted one
    bool followed;
  } cases[] = {
      {"another user's link in a sticky folder", 01777, self, other, "Kat.csv", false, false},
      {"the user's own link there", 01777, self, self, "Kat.csv", false, true},
      {"a link of the folder's owner", 01777, other, other, "Kat.csv", false, true},
      {"another user's link in a folder that is not sticky", 0777, self, other, "Kat.csv", false, true},
      {"another user's symbol file link", 01777, self, other, "Kat.bmp", false, false},
      {"the user's link leading to another user's", 01777, self, other, "Kat.csv", true, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path shared = folder.path() / ("Geteilt" + std::to_string(++n));
    const std::string targetName = "Geheim" + std::to_string(n);
    const fs::path target = folder.path() / targetName;
    fs::create_directory(shared);
    folder.write(targetName, "geheim\r\n");
    fs::permissions(target, fs::perms(0600));
    fs::create_symlink(target, shared / c.planted);
    if (::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)) != 0 ||
        ::lchown((shared / c.planted).c_str(), c.linkOwner, static_cast<gid_t>(-1)) != 0) {
      GTEST_SKIP() << "links of another user need root";
    }
    fs::permissions(shared, fs::perms(c.folderMode));
    const fs::path chosen = c.viaOwnLink ? folder.path() / ("Mein" + std::to_string(n) + ".csv") : shared / "Kat.csv";
    if (c.viaOwnLink) fs::create_symlink(shared / c.planted, chosen);

    Window w;
    w.form.KategorieEd.setText("Kat");
    w.form.Memo.lines().append("neu");
    w.form.speichernBtn.setEnabled(true);
    w.platform.answerNextDialog(chosen);
    w.form.speichernBtn.click();

    const bool symbolLink = std::string(c.planted) == "Kat.bmp";
    const std::string message = c.followed ? "" : cannotCreate(symbolLink ? "Kat.bmp" : chosen.string());
    EXPECT_EQ(joined(w.platform.failures), message);
    EXPECT_EQ(folder.read(targetName), c.followed ? (symbolLink ? defaultSymbolFile() : "neu\r\n") : "geheim\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_TRUE(fs::is_symlink(shared / c.planted));
    // The category file comes before the symbol file; a refused category file leaves the save undone.
    EXPECT_EQ(w.form.speichernBtn.enabled(), !c.followed && !symbolLink);
    EXPECT_EQ(fs::exists(shared / "Kat.bmp"), c.followed || symbolLink);
  }
}

// Paths are the system's own names, whatever the code page: a folder "Łódź" is not "?ód?".
TEST_F(CategoryFiles, FoldersOfAnyNameAreReadAndWrittenWithoutTouchingAnother) {
  const fs::path lodz = folder.path() / "Łódź";
  const fs::path lookalike = folder.path() / "?ód?";
  fs::create_directory(lodz);
  fs::create_directory(lookalike);
  const std::string symbolFile = foreignSymbolFile();
  std::ofstream(lodz / "Kat.csv", std::ios::binary) << "Echt,,,,,,,\r\n";
  std::ofstream(lodz / "Kat.bmp", std::ios::binary) << symbolFile;
  std::ofstream(lookalike / "Kat.csv", std::ios::binary) << "Falsch,,,,,,,\r\n";
  const auto lookalikeBefore = contentsOf(lookalike);

  platform.answerNextDialog(lodz / "Kat.csv");
  form.ladenBtn.click();
  EXPECT_EQ(joined(platform.failures), "");
  EXPECT_EQ(form.ObjektCB.text(), "Echt");
  EXPECT_EQ(form.symbol.fileData(), symbolFile);

  form.ObjektCB.editText("Mehr");
  form.einfuegenBtn.click();
  platform.answerNextDialog(lodz / "Neu.csv");
  form.speichernBtn.click();
  EXPECT_EQ(joined(platform.failures), "");
  EXPECT_EQ(contentsOf(lodz), (std::vector<std::string>{"Kat.bmp", "Kat.csv", "Neu.csv"}));
  EXPECT_EQ(contentsOf(lookalike), lookalikeBefore);

  // The message names the file as well as the code page can.
  platform.answerNextDialog(lodz / "Fehlt.csv");
  form.ladenBtn.click();
  EXPECT_EQ(joined(platform.failures), cannotOpen(folder.file(de("?ód?/Fehlt.csv"))));
}

// The category name goes into the window and names the symbol file, so it must be Windows-1252
// text; the rest of the file's name may be anything.
TEST_F(CategoryFiles, AFileWhoseCategoryNameWindows1252CannotHoldIsRefusedAndTheWindowStays) {
  const std::string refused =
      de("Der Name der Datei %s enthält Zeichen außerhalb von Windows-1252 und kann daher kein "
         "Kategoriename sein.");
  const struct {
    const char* what;
    std::string file;
    std::string categoryName;  // empty: refused with the file's name as shown
    std::string shown;
  } cases[] = {
      {"a name outside the code page", "Łódź.csv", "", de("?ód?.csv")},
      {"a name that is no UTF-8", "K\xE4se.csv", "", "K?se.csv"},
      {"only after the first dot", "Kraków.Łódź.csv", de("Kraków"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder.path() / c.file, std::ios::binary) << "Neu,,,,,,,\r\n";
    Window w;
    w.form.KategorieEd.setText("Alt");
    w.form.Memo.lines().append("a,A");
    w.form.ObjektCB.setItemIndex(1);
    w.platform.answerNextDialog(folder.path() / c.file);
    w.form.ladenBtn.click();
    if (c.categoryName.empty()) {
      std::string message = refused;
      message.replace(message.find("%s"), 2, c.shown);
      EXPECT_EQ(joined(w.platform.failures), message);
      EXPECT_EQ(w.form.KategorieEd.text(), "Alt");
      EXPECT_EQ(w.form.Memo.lines().text(), "a,A\r\n");
      EXPECT_EQ(w.form.ObjektCB.itemIndex(), 1);
      EXPECT_FALSE(w.form.neuObjBtn.enabled());
    } else {
      EXPECT_EQ(joined(w.platform.failures), "");
      EXPECT_EQ(w.form.KategorieEd.text(), c.categoryName);
      EXPECT_EQ(w.form.ObjektCB.text(), "Neu");
    }
  }

  // Saving under such a name works: the symbol file takes the category name, not the file's.
  form.KategorieEd.setText("Kat");
  save("Łódź.csv");
  EXPECT_EQ(joined(platform.failures), "");
  EXPECT_TRUE(fs::exists(folder.path() / "Łódź.csv"));
  EXPECT_TRUE(fs::exists(folder.path() / "Kat.bmp"));
}

// Killed in the middle of saving, the program leaves the old file or the new one, whole, and no
// temporary file: the new file has no name until it is complete. The child is killed while its
// temporary file is open, seen through /proc, at the start of writing and once a megabyte is in.
TEST_F(CategoryFiles, AKilledSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
  std::string text;
  for (int i = 0; text.size() < (std::size_t{48} << 20); ++i) {
    text += "Objekt " + std::to_string(i) + ",Kommentar,8.12345,50.12345,60311,Frankfurt,Hauptstr.,1\r\n";
  }
  form.Memo.lines().assignText(text);
  form.KategorieEd.setText("Kat");
  form.speichernBtn.setEnabled(true);
  folder.write("Kat.csv", "alt\r\n");
  const std::string prefix = folder.path().string() + "/";

  for (const off_t killAt : {off_t{0}, off_t{1} << 20}) {
    SCOPED_TRACE(killAt);
    WaitingChild child([&] {
      platform.answerNextDialog(folder.file("Kat.csv"));
      form.speichernBtn.click();
    });
    child.go();
    const std::string proc = "/proc/" + std::to_string(child.pid());
    bool killed = false;
    while (!killed && child.running()) {
      std::error_code error;
      for (fs::directory_iterator entry(proc + "/fd", error), end; !error && entry != end; entry.increment(error)) {
        if (!fs::read_symlink(entry->path(), error).string().starts_with(prefix)) continue;
        std::ifstream info(proc + "/fdinfo/" + entry->path().filename().string());
        std::string field;
        off_t position = -1;
        info >> field >> position;
        if (field == "pos:" && position >= killAt) {
          killed = ::kill(child.pid(), SIGKILL) == 0;
          break;
        }
      }
    }
    EXPECT_FALSE(child.finish());
    ASSERT_TRUE(killed) << "the save ended before it could be killed";
    EXPECT_EQ(contentsOf(folder.path()), std::vector<std::string>{"Kat.csv"});
    EXPECT_EQ(folder.read("Kat.csv"), "alt\r\n");
  }

  save("Kat.csv");
  EXPECT_EQ(folder.read("Kat.csv"), text);
  EXPECT_EQ(contentsOf(folder.path()), (std::vector<std::string>{"Kat.bmp", "Kat.csv"}));
}

// Where the file system refuses files without a name (here a filter that refuses O_TMPFILE for the
// child), saving goes through a named temporary file and still leaves only the new file.
TEST_F(CategoryFiles, WithoutUnnamedFilesSavingStillReplacesTheFileWhole) {
  folder.write("Kat.csv", "alt\r\n");
  form.KategorieEd.setText("Kat");
  form.Memo.lines().append("neu");
  form.speichernBtn.setEnabled(true);
  const std::string report = inChildProcess([&] {
    if (!refuseUnnamedFiles()) return std::string("skip: no system call filter here");
    if (::open(folder.path().c_str(), O_TMPFILE | O_WRONLY, 0600) >= 0)
      return std::string("the filter let O_TMPFILE through");
    platform.answerNextDialog(folder.file("Kat.csv"));
    form.speichernBtn.click();
    return joined(platform.failures);
  });
  if (report.starts_with("skip: ")) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
  EXPECT_EQ(folder.read("Kat.csv"), "neu\r\n");
  EXPECT_EQ(contentsOf(folder.path()), (std::vector<std::string>{"Kat.bmp", "Kat.csv"}));
}

// Two programs saving the same category at the same moment leave the category file and the symbol
// file of one of them: each holds the folder locked while it writes both. Program A writes a short
// category file and a long symbol file, program B the other way round, so that without the lock B
// would write both of its files while A still writes its symbol file.
TEST_F(CategoryFiles, TwoProgramsSavingTheSameCategoryAtOnceLeaveOnePair) {
  form.KategorieEd.setText("Kat");
  form.speichernBtn.setEnabled(true);
  // Each program's category is made before it starts, so that both start saving at once.
  const auto program = [&](char who, std::size_t categoryBytes, std::size_t symbolBytes) {
    std::string text(1, who);
    for (int i = 0; text.size() < categoryBytes; ++i) text += ",Objekt " + std::to_string(i) + "\r\n";
    form.Memo.lines().assignText(text);
    form.symbol.setPicture(form.symbol.image(), std::string(symbolBytes, '.') + who);
    return std::make_unique<WaitingChild>([&] {
      platform.answerNextDialog(folder.file("Kat.csv"));
      form.speichernBtn.click();
      if (!platform.failures.empty()) ::_exit(1);
    });
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const auto a = program('A', 10, std::size_t{8} << 20);
    const auto b = program('B', std::size_t{1} << 20, 10);
    a->go();
    b->go();
    EXPECT_TRUE(a->finish());
    EXPECT_TRUE(b->finish());
    const std::string category = folder.read("Kat.csv");
    const std::string symbol = folder.read("Kat.bmp");
    ASSERT_FALSE(category.empty());
    ASSERT_FALSE(symbol.empty());
    EXPECT_EQ(category.front(), symbol.back());
  }
}

TEST(FolderLock, WaitsForAnotherHolderOnlyAsLongAsItsPatience) {
  TempFolder folder;
  {
    const FolderLock first(folder.path(), std::chrono::milliseconds(0));
    EXPECT_FALSE(first.busy());
    const FolderLock second(folder.path(), std::chrono::milliseconds(50));
    EXPECT_TRUE(second.busy());
    const std::string report = inChildProcess([&] {
      const FolderLock inAnotherProgram(folder.path(), std::chrono::milliseconds(50));
      return std::string(inAnotherProgram.busy() ? "busy" : "taken");
    });
    EXPECT_EQ(report, "busy");
  }
  const FolderLock afterwards(folder.path(), std::chrono::milliseconds(0));
  EXPECT_FALSE(afterwards.busy());
  EXPECT_TRUE(contentsOf(folder.path()).empty());
}

// --- Closing -----------------------------------------------------------------------------------------

TEST_F(CategoryFiles, ClosingOffersToSaveOnlyAModifiedCategoryAndClosesWhateverTheAnswer) {
  const struct {
    const char* what;
    bool modified;
    bool confirm;
    bool viaEnde;
    std::size_t dialogs;
    bool written;
  } cases[] = {
      {"not modified", false, false, false, 0, false},
      {"modified, saved", true, true, false, 1, true},
      {"modified, cancelled", true, false, false, 1, false},
      {"modified, Ende", true, true, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder own;
    Window w;
    w.form.KategorieEd.setText("Kat");
    w.form.Memo.lines().append("a,A");
    w.form.speichernBtn.setEnabled(c.modified);
    if (c.modified) w.platform.answerNextDialog(c.confirm ? std::optional(own.file("Kat.csv")) : std::nullopt);

    if (c.viaEnde) {
      w.form.endeBtn.click();
    } else {
      w.form.close();
    }

    EXPECT_TRUE(w.form.closed());
    EXPECT_EQ(w.platform.dialogCalls.size(), c.dialogs);
    EXPECT_EQ(fs::exists(own.path() / "Kat.csv"), c.written);
    EXPECT_EQ(joined(w.platform.failures), "");
  }
}

TEST_F(CategoryFiles, StoppingTheWritingWhileClosingKeepsTheWindowOpenAndTheWork) {
  form.KategorieEd.setText("Kat");
  form.Memo.lines().append("a,A");
  form.speichernBtn.setEnabled(true);
  platform.answerNextDialog(folder.file("Kat.csv"));
  platform.cancelWorkAt(1);
  form.close();
  EXPECT_FALSE(form.closed());
  EXPECT_FALSE(fs::exists(folder.path() / "Kat.csv"));
  EXPECT_TRUE(form.speichernBtn.enabled());
  EXPECT_EQ(joined(platform.failures), "");
}

TEST_F(CategoryFiles, AFailingSaveWhileClosingKeepsTheWindowOpen) {
  folder.write("Datei", "");
  form.KategorieEd.setText("Kat");
  form.speichernBtn.setEnabled(true);
  platform.answerNextDialog(folder.file("Datei/Kat.csv"));
  form.close();
  EXPECT_FALSE(form.closed());
  EXPECT_EQ(joined(platform.failures), cannotCreate(folder.file("Datei/Kat.csv")));

  // Still modified, so the next close offers to save again.
  platform.answerNextDialog(std::nullopt);
  form.close();
  EXPECT_TRUE(form.closed());
  EXPECT_EQ(platform.dialogCalls.size(), 2u);
}

}  // namespace
