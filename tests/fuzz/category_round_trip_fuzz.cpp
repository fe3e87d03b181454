// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any file opened with "Öffnen" and saved with "Speichern" through the window gives back
// the bytes the reading rules say: the text up to its first NUL, every line break as CR LF.
#include <string>

#include "category/file_kinds.h"
#include "fuzz/fuzz_check.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace {

// Worked out apart from the program's line list: CR LF, LF alone and CR alone each end a line.
std::string savedText(std::string_view file) {
  const std::string_view text = file.substr(0, file.find('\0'));
  std::string saved;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      saved += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      saved += text[i];
    }
  }
  return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFolder folder;
  const std::string_view file = bytesOf(data, size);
  folder.write("Kat.csv", std::string(file));
  std::filesystem::remove(folder.path() / "Kat.bmp");
  // Saved beside it, so that no question about replacing a file that reads as a table comes up.
  std::filesystem::remove(folder.path() / "Kopie.csv");

  // One window for all runs, as building one takes far longer than a run: "Öffnen" with the
  // category file's filter sets everything the save writes, and the symbol stays the default one, as
  // no symbol file is found.
  static TestWindow window;
  window.platform.failures.clear();
  window.platform.answerNextDialog(folder.file("Kat.csv"), filterOf(FileKind::CategoryFile));
  window.form.ladenBtn.click();
  window.form.speichernBtn.setEnabled(true);
  window.platform.answerNextDialog(folder.file("Kopie.csv"));
  window.form.speichernBtn.click();

  require(window.platform.failures.empty(), "opening and saving report no failure");
  require(folder.read("Kopie.csv") == savedText(file), "the saved file holds the text as read");
  return 0;
}
