// SPDX-License-Identifier: GPL-3.0-or-later
// Coordinates through the real widgets: a click or an arrow key on a notation's radio button, what is typed
// after it, keys into a seconds field.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/shown_window.h"

class CoordinatesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  QLineEdit* edit(const TextField& field) { return qobject_cast<QLineEdit*>(window->view.widget(field)); }

 private slots:
  void init() { window = std::make_unique<ShownWindow>(); }

  void cleanup() { window.reset(); }

  void clickOnTheDmsButtonConvertsAndShowsTheDmsPanel() {
    QTest::keyClicks(edit(window->form.LGEd), "13.7");
    QTest::keyClicks(edit(window->form.BGEd), "52.52014");
    QTest::mouseClick(window->view.widget(window->form.RadioButton2), Qt::LeftButton);
    QVERIFY(window->view.widget(window->form.Standort2GB)->isVisible());
    QVERIFY(!window->view.widget(window->form.Standort1GB)->isVisible());
    QCOMPARE(edit(window->form.lgGrdEd)->text(), QString("13"));
    QCOMPARE(edit(window->form.lgMinEd)->text(), QString("42"));
    QCOMPARE(edit(window->form.lgSecEd)->text(), QString("0.00"));
    QCOMPARE(edit(window->form.brSecEd)->text(), QString("12.50"));
    QVERIFY(qobject_cast<QRadioButton*>(window->view.widget(window->form.RadioButton4))->isChecked());
    QVERIFY(edit(window->form.lgGrdEd)->hasFocus());
  }

  // The switch moves the focus into the converted field: a digit typed next replaces its whole text.
  void aDigitTypedAfterTheSwitchReplacesTheConvertedDegrees() {
    QTest::keyClicks(edit(window->form.LGEd), "8.5");
    QTest::mouseClick(window->view.widget(window->form.RadioButton2), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit(window->form.lgGrdEd));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
    QCOMPARE(edit(window->form.lgGrdEd)->text(), QString("9"));
    QTest::mouseClick(window->view.widget(window->form.RadioButton3), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit(window->form.LGEd));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(edit(window->form.LGEd)->text(), QString("7"));
  }

  void anArrowKeyOnTheNotationButtonsSwitchesAndTheFocusMovesIntoTheShownPanel() {
    QWidget* decimal = window->view.widget(window->form.RadioButton1);
    decimal->setFocus(Qt::TabFocusReason);
    QTest::keyClick(decimal, Qt::Key_Right);
    QVERIFY(window->view.widget(window->form.Standort2GB)->isVisible());
    QVERIFY(qobject_cast<QRadioButton*>(window->view.widget(window->form.RadioButton4))->isChecked());
    QVERIFY(edit(window->form.lgGrdEd)->hasFocus());
    // The next arrow key moves the caret in that field; no hidden button takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(window->view.widget(window->form.Standort2GB)->isVisible());
    QVERIFY(edit(window->form.lgGrdEd)->hasFocus());
  }

  void secondsFieldFiltersAndClampsRealKeys() {
    QTest::mouseClick(window->view.widget(window->form.RadioButton2), Qt::LeftButton);
    QLineEdit* seconds = edit(window->form.lgSecEd);
    seconds->setFocus();
    QTest::keyClicks(seconds, "7a-,5");
    QCOMPARE(seconds->text(), QString("75"));
    QTest::keyClick(seconds, Qt::Key_Backspace);  // the text above the bound becomes the bound
    QCOMPARE(seconds->text(), QString("59.99"));
    QCOMPARE(window->form.lgSecEd.text(), std::string("59.99"));
    QTest::keyClick(seconds, Qt::Key_Backspace);  // the caret stands before the text the program set
    QCOMPARE(seconds->text(), QString("59.99"));
    QTest::keyClick(seconds, Qt::Key_End);
    QTest::keyClick(seconds, Qt::Key_Backspace);
    QCOMPARE(seconds->text(), QString("59.9"));
    seconds->selectAll();
    QTest::keyClick(seconds, Qt::Key_Period);  // a second "." is dropped, even over a selection holding the first
    QCOMPARE(seconds->text(), QString("59.9"));
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  CoordinatesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "coordinates_test.moc"
