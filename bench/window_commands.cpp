// SPDX-License-Identifier: GPL-3.0-or-later
// window_commands <file> [runs]: opens the category in the real, shown main window and times each of
// the window's commands from the Qt event (QTest keys and clicks) to the painted window, printing the
// median and the slowest run of each in milliseconds, and the first change after opening on its own.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_window.h"
#include "qt/start_up.h"

namespace {

// Delivers everything the event left behind: posted events, the repaint of the window and its flush.
void settle() {
  for (int pass = 0; pass < 3; ++pass) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

struct Figure {
  std::string name;
  std::vector<double> ms;
};

// Times `event` alone; `prepare` runs untimed before each run and `after` untimed after it.
Figure timeEach(
    const std::string& name, int runs, const std::function<void(int)>& prepare, const std::function<void()>& event,
    const std::function<void()>& after = [] {}) {
  Figure figure{name, {}};
  for (int run = 0; run < runs; ++run) {
    prepare(run);
    settle();
    const auto start = std::chrono::steady_clock::now();
    event();
    settle();
    figure.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    after();
    settle();
  }
  return figure;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: window_commands <file> [runs]\n");
    return 2;
  }
  const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 15;
  QApplication qtApplication(argc, argv);
  prepareApplication(qtApplication);
  BenchWindow window;
  TForm1& form = window.form;
  QWidget* main = window.mainWindow.window();
  main->show();
  if (!QTest::qWaitForWindowExposed(main)) return 1;
  auto openCategory = [&] {
    window.platform.answer(argv[1]);
    QTest::mouseClick(window.mainWindow.widget(form.ladenBtn), Qt::LeftButton);
    settle();
  };
  openCategory();
  const int lines = form.Memo.lines().count();
  if (lines == 0) return 1;

  auto* selector = static_cast<QComboBox*>(window.mainWindow.widget(form.ObjektCB));
  QLineEdit* selectorEdit = selector->lineEdit();
  auto* kommentar = static_cast<QLineEdit*>(window.mainWindow.widget(form.KommentarEd));
  auto click = [&](const Control& button) { QTest::mouseClick(window.mainWindow.widget(button), Qt::LeftButton); };
  // Picks are spread over the whole list, so that its far end is reached too.
  auto spread = [&](int run) { return 1 + static_cast<int>((static_cast<long long>(run) * 7919 + lines - 1) % lines); };
  auto pickInModel = [&](int entry) { form.ObjektCB.pick(entry); };
  auto typeNewObject = [&](int run) {
    click(form.neuObjBtn);
    selectorEdit->setFocus();
    selectorEdit->selectAll();
    QTest::keyClicks(selectorEdit, QString("Turm %1").arg(run));
    kommentar->setFocus();
    QTest::keyClicks(kommentar, "Eingang");
    auto* laenge = static_cast<QLineEdit*>(window.mainWindow.widget(form.LGEd));
    auto* breite = static_cast<QLineEdit*>(window.mainWindow.widget(form.BGEd));
    laenge->setFocus();
    QTest::keyClicks(laenge, "13.40833");
    breite->setFocus();
    QTest::keyClicks(breite, "52.52013");
  };

  // The first change makes the category modified, and the recovery journal then waits until its copy
  // of the opened text is on the disk; the system starts writing it when the file is opened. Right
  // after opening that wait is a large part of the copy's writing; a second later, as a person takes
  // to read the window before changing it, it is over.
  typeNewObject(0);
  const Figure rightAfterOpening = timeEach(
      "first change, at once", 1, [](int) {}, [&] { click(form.einfuegenBtn); });
  openCategory();
  QTest::qWait(1000);
  typeNewObject(0);
  const Figure secondAfterOpening = timeEach(
      "first change, 1 s later", 1, [](int) {}, [&] { click(form.einfuegenBtn); });

  std::vector<Figure> figures;
  figures.push_back(timeEach("Einfuegen", runs, typeNewObject, [&] { click(form.einfuegenBtn); }));
  figures.push_back(timeEach(
      "Aendern", runs,
      [&](int run) {
        pickInModel(spread(run));
        kommentar->setFocus();
        kommentar->selectAll();
        QTest::keyClicks(kommentar, "neu");
      },
      [&] { click(form.aendernBtn); }));
  // Deleting the first object moves every line after it.
  figures.push_back(timeEach(
      "Loeschen", runs, [&](int) { pickInModel(1); }, [&] { click(form.loeschenBtn); }));
  figures.push_back(timeEach(
      "Neues Objekt", runs, [&](int run) { pickInModel(spread(run)); }, [&] { click(form.neuObjBtn); }));
  figures.push_back(timeEach(
      "key into a field", runs,
      [&](int) {
        kommentar->setFocus();
        kommentar->selectAll();
      },
      [&] { QTest::keyClick(kommentar, Qt::Key_A); }));
  figures.push_back(timeEach(
      "focus leaving selector", runs,
      [&](int run) {
        pickInModel(spread(run));
        selectorEdit->setFocus();
      },
      [&] { QTest::keyClick(selectorEdit, Qt::Key_Tab); }));
  figures.push_back(timeEach(
      "open the list", runs,
      [&](int run) {
        pickInModel(spread(run));
        selectorEdit->setFocus();
      },
      [&] { QTest::keyClick(selectorEdit, Qt::Key_F4); }, [&] { selector->hidePopup(); }));
  figures.push_back(timeEach(
      "list to its end", runs,
      [&](int) {
        pickInModel(1);
        selectorEdit->setFocus();
        QTest::keyClick(selectorEdit, Qt::Key_F4);
      },
      [&] { QTest::keyClick(selector->view(), Qt::Key_End); }, [&] { selector->hidePopup(); }));
  figures.push_back(timeEach(
      "pick from the list", runs,
      [&](int run) {
        pickInModel(spread(run));
        selectorEdit->setFocus();
        QTest::keyClick(selectorEdit, Qt::Key_F4);
        QTest::keyClick(selector->view(), Qt::Key_Down);
      },
      [&] { QTest::keyClick(selector->view(), Qt::Key_Return); }));

  // Qt lays the list out in batches in the background; until the last batch, End stops at the last
  // entry laid out. How long after a change End reaches the real end, with the list open:
  pickInModel(1);
  click(form.loeschenBtn);
  settle();
  const auto changed = std::chrono::steady_clock::now();
  QTest::keyClick(selectorEdit, Qt::Key_F4);
  auto endReached = [&] {
    QTest::keyClick(selector->view(), Qt::Key_End);
    const QModelIndex last = selector->view()->currentIndex();
    return last.row() == selector->count() - 1 &&
           selector->view()->viewport()->rect().intersects(selector->view()->visualRect(last));
  };
  while (!endReached()) QApplication::processEvents();
  const double untilEnd = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - changed).count();
  selector->hidePopup();
  settle();

  std::printf("%d objects, %d runs each\n", lines, runs);
  std::printf("%-24s %8.2f ms after a change\n", "list laid out to its end", untilEnd);
  std::printf("%-24s %8.2f ms (not timed against the target)\n", rightAfterOpening.name.c_str(),
              rightAfterOpening.ms[0]);
  std::printf("%-24s %8.2f ms\n", secondAfterOpening.name.c_str(), secondAfterOpening.ms[0]);
  for (Figure& figure : figures) {
    std::sort(figure.ms.begin(), figure.ms.end());
    std::printf("%-24s median %8.2f ms  slowest %8.2f ms\n", figure.name.c_str(), figure.ms[figure.ms.size() / 2],
                figure.ms.back());
  }
  return form.Memo.lines().count() > 0 ? 0 : 1;
}
