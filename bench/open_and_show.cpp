// SPDX-License-Identifier: GPL-3.0-or-later
// open_and_show <file> [<saved copy>]: starts the program's windows, opens the category through
// "Öffnen", paints the window showing the first object and prints the memory held at most; optionally
// changes it and saves it under a new name, printing the seconds the save took.
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "bench_window.h"
#include "memory_held.h"
#include "qt/start_up.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: open_and_show <file> [<saved copy>]\n");
    return 2;
  }
  QApplication qtApplication(argc, argv);
  prepareApplication(qtApplication);
  BenchWindow window;
  window.mainWindow.window()->show();
  window.platform.answer(argv[1]);
  window.form.ladenBtn.click();
  window.mainWindow.window()->repaint();
  QApplication::processEvents();
  std::printf("%d objects, first: %s\n", window.form.Memo.lines().count(), window.form.ObjektCB.text().c_str());
  std::printf("memory %ld KiB\n", peakHeldKib());
  if (argc == 3) {
    // "Speichern" is offered once the category is changed: "Ändern" on the first object, its fields
    // as they were, leaves the bytes as they were. The change also puts the recovery journal's copy
    // of the opened text on the disk, as the first change of any session does, before the save.
    window.form.ObjektCB.pick(1);
    window.form.aendernBtn.click();
    window.platform.answer(argv[2]);
    const auto start = std::chrono::steady_clock::now();
    window.form.speichernBtn.click();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("save %.4f s\n", took.count());
  }
  return 0;
}
