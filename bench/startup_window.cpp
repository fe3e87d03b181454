// SPDX-License-Identifier: GPL-3.0-or-later
// startup_window pinwerk|bare [stay]: shows the program's main window, or a bare Qt window holding as
// many widgets of the same kinds, paints it once and ends — the start-up time to the painted window; with
// "stay" it stays open, for a benchmark that watches its pixels.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>
#include <memory>

#include "bench_window.h"
#include "qt/start_up.h"

namespace {

// As many widgets of each kind as the main window has.
std::unique_ptr<QWidget> bareWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(450, 295);
  for (int i = 0; i < 23; ++i) new QLabel("Label", window.get());
  for (int i = 0; i < 18; ++i) new QLineEdit(window.get());
  for (int i = 0; i < 7; ++i) (new QComboBox(window.get()))->addItems({"O", "W"});
  for (int i = 0; i < 9; ++i) new QRadioButton("xx.xxxxx", window.get());
  for (int i = 0; i < 9; ++i) new QPushButton("Knopf", window.get());
  for (int i = 0; i < 4; ++i) new QGroupBox("Gruppe", window.get());
  new QFrame(window.get());
  new QWidget(window.get());
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stay = argc == 3 && std::strcmp(argv[2], "stay") == 0;
  if ((argc != 2 && !stay) || (std::strcmp(argv[1], "pinwerk") != 0 && std::strcmp(argv[1], "bare") != 0)) {
    std::fprintf(stderr, "usage: startup_window pinwerk|bare [stay]\n");
    return 2;
  }
  QApplication qtApplication(argc, argv);
  if (std::strcmp(argv[1], "bare") == 0) {
    const auto window = bareWindow();
    window->show();
    window->repaint();
    QApplication::processEvents();
    return stay ? QApplication::exec() : 0;
  }
  prepareApplication(qtApplication);
  BenchWindow window;
  window.mainWindow.window()->show();
  window.form.KategorieEd.setFocus();
  window.mainWindow.window()->repaint();
  QApplication::processEvents();
  return stay ? QApplication::exec() : 0;
}
