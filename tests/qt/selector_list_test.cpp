// SPDX-License-Identifier: GPL-3.0-or-later
// The object selector's list with many entries: changes reach the view as rows, the list's keys and mouse.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <string>

#include "qt/start_up.h"
#include "support/shown_window.h"

// Fills the object selector with up to 100000 objects and checks it from three sides: the signals
// its model sends when objects are inserted, changed and deleted, the keys, wheel and mouse in the
// open list, and the colour of the selected row. load writes the lines into the form, and the
// selector's entries follow from them. openList has to run before a test asks where a row lies.
class SelectorListTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;
  // Belongs to the window, so it is valid only from init to cleanup and is looked up anew for each
  // test.
  QComboBox* selector = nullptr;

  QWidget* widget(const Control& control) { return window->view.widget(control); }
  // Entry 0 belongs to no object, so "Objekt k" stands at entry k + 1 and n lines give n + 1
  // entries.
  void load(int lines) {
    std::string text;
    for (int k = 0; k < lines; ++k) text += "Objekt " + std::to_string(k) + ",,13.5,52.5,,,,\r\n";
    window->form.Memo.lines().assignText(text);
  }
  void openList() {
    selector->lineEdit()->setFocus();
    QTest::keyClick(selector->lineEdit(), Qt::Key_F4);
    // The rows' rectangles are used next, so the list must really be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(selector->view()->window()));
  }
  bool shown(int row) {
    QAbstractItemView* list = selector->view();
    // The whole row has to lie inside the viewport; one cut off at the edge does not count as
    // shown.
    return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
  }

 private slots:
  void init() {
    window = std::make_unique<ShownWindow>();
    selector = qobject_cast<QComboBox*>(widget(window->form.ObjektCB));
  }

  void cleanup() { window.reset(); }

  void insertingChangingAndDeletingReachTheViewAsRowsNeverAsAReset() {
    TForm1& form = window->form;
    load(1000);
    // The spies start after load, so the signals of filling the list are not counted.
    QSignalSpy inserted(selector->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(selector->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(selector->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(selector->model(), &QAbstractItemModel::modelReset);

    selector->lineEdit()->setFocus();
    selector->lineEdit()->selectAll();
    QTest::keyClicks(selector->lineEdit(), "Turm");
    QTest::mouseClick(widget(form.einfuegenBtn), Qt::LeftButton);
    form.ObjektCB.pick(3);
    QTest::mouseClick(widget(form.aendernBtn), Qt::LeftButton);
    form.ObjektCB.pick(3);
    QTest::mouseClick(widget(form.loeschenBtn), Qt::LeftButton);

    QCOMPARE(inserted.count(), 1);
    // 1000 objects and the first entry take rows 0 to 1000, so the new object arrives at row 1001.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1001);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 3);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 3);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(selector->count(), 1001);
    // Deleting entry 3 removes "Objekt 2". What follows moves up by one: "Objekt 3" from row 4 to
    // 3, "Turm" from 1001 to 1000.
    QCOMPARE(selector->itemText(3), QString("Objekt 3"));
    QCOMPARE(selector->itemText(1000), QString("Turm"));
  }

  void theListsKeysReachItsEndAndAClickPicksTheEntryUnderTheMouse() {
    TForm1& form = window->form;
    load(100000);
    openList();
    QAbstractItemView* list = selector->view();

    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex().row(), 100000);
    QVERIFY(shown(100000));
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(shown(0));
    QTest::keyClick(list, Qt::Key_PageDown);
    const int page = list->currentIndex().row();
    // How far a page reaches depends on the list's height, so the test asks only for more than one
    // row.
    QVERIFY(page > 1);
    QVERIFY(shown(page));

    // The wheel scrolls the list by entries.
    const QPoint middle = list->viewport()->rect().center();
    QWheelEvent wheel(middle, list->viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QVERIFY(list->verticalScrollBar()->value() > 0);
    // The scroll bar counts in entries, so its value is the topmost row. With a value of 3 the
    // click below hits entry 4, which is "Objekt 3".
    const int top = list->verticalScrollBar()->value();

    const QRect second = list->visualRect(list->model()->index(top + 1, 0));
    QTest::mouseMove(list->viewport(), second.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(form.ObjektCB.itemIndex(), top + 1);
    QCOMPARE(form.ObjektCB.text(), "Objekt " + std::to_string(top));
    QVERIFY(!list->isVisible());
  }

  // The selected entry is highlighted across the whole row, as a list of the toolkit shows it.
  void theSelectedEntryIsHighlightedAcrossItsRow() {
    load(3);
    window->form.ObjektCB.pick(1);
    openList();
    QAbstractItemView* list = selector->view();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    const QImage shot = list->viewport()->grab().toImage();
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    // The point lies near the right edge, past the short text. The picture is in device pixels and
    // the row in logical ones, hence the factor: at a ratio of 2, x = 100 is read at 200.
    QCOMPARE(shot.pixelColor(QPoint(row.right() - 3, row.center().y()) * shot.devicePixelRatio()), highlight);
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The first window is built by init inside qExec, so the application is prepared before any
  // window exists.
  prepareApplication(application);
  SelectorListTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "selector_list_test.moc"
