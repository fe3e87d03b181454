// SPDX-License-Identifier: GPL-3.0-or-later
// The real widgets on the offscreen platform: what real key and mouse events hand to the window model.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/german_text.h"
#include "support/shown_window.h"
#include "text/windows1252.h"

// Characters beyond ASCII, as a keyboard layout would deliver them.
void typeCharacters(QWidget* widget, const QString& text) {
  // The events carry key code 0, so only their text says which character is meant. sendEvent
  // delivers each one before it returns. A character beyond the basic plane would arrive as two
  // halves, because the loop goes by UTF-16 units.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

// The tests check both directions between widget and model: events sent to a widget must show in
// the form's control, and changes made to a control must show in its widget.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  // Gives null if the control's widget is of another type, so the type named must match what the
  // view built.
  template <typename Widget>
  Widget* widgetOf(const Control& control) {
    return qobject_cast<Widget*>(window->view.widget(control));
  }

 private slots:
  // Starts every test with the focus on the first stop of the tab order; the tab test below relies
  // on it.
  void init() {
    window = std::make_unique<ShownWindow>();
    window->form.KategorieEd.setFocus();
  }

  void cleanup() { window.reset(); }

  void windowHasItsPlaceAndSize() {
    QCOMPARE(window->view.window()->size(), QSize(450, 295));
    QCOMPARE(window->view.window()->windowTitle(), QString::fromUtf8("Favoriten für Destinator PN"));
    QCOMPARE(window->view.widget(window->form.lg1MinEd)->geometry(), QRect(96, 20, 73, 21));
    QVERIFY(!window->view.widget(window->form.Standort2GB)->isVisible());
    QVERIFY(window->view.widget(window->form.KategorieEd)->hasFocus());
  }

  void tabVisitsTheEnabledControlsInTheirOrder() {
    window->view.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->view.window()));
    std::vector<std::string> visited;
    // There are sixteen stops, so the seventeenth step shows that the order wraps round to
    // KategorieEd.
    for (int i = 0; i < 17; ++i) {
      QWidget* focus = QApplication::focusWidget();
      Control* control = nullptr;
      // The focus may lie on an inner widget, such as the line edit of a combo box, so the search
      // climbs through the parents until one belongs to a control.
      for (QWidget* w = focus; w != nullptr && control == nullptr; w = w->parentWidget())
        control = window->view.control(w);
      visited.push_back(control != nullptr ? control->name() : "?");
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    const std::vector<std::string> expected = {"KategorieEd", "ObjektCB",   "KommentarEd",  "LGEd",      "laengeCB",
                                               "BGEd",        "breiteCB",   "RadioButton1", "StrasseEd", "NrEd",
                                               "PLZEd",       "OrtEd",      "neuBtn",       "endeBtn",   "ladenBtn",
                                               "BitBtn1",     "KategorieEd"};
    QCOMPARE(visited, expected);
  }

  void keyPressSeesTextBeforeTheKeystrokeAndCanDropIt() {
    std::vector<std::string> seenBefore;
    // The handler runs before the key takes effect and can drop it by setting it to 0. 22 is the
    // control character of Ctrl+V.
    window->form.KommentarEd.OnKeyPress = [&](char& key) {
      seenBefore.push_back(window->form.KommentarEd.text());
      if (key == 'x' || key == 22) key = 0;
    };
    auto* edit = widgetOf<QLineEdit>(window->form.KommentarEd);
    edit->setFocus();
    QTest::keyClicks(edit, "axb");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(window->form.KommentarEd.text(), std::string("a"));
    QCOMPARE(edit->text(), QString("a"));
    // Four keys, four calls: "a" finds an empty field, "x" finds "a" and is dropped, "b" finds "a"
    // again, and Backspace finds "ab" and leaves "a".
    QCOMPARE(seenBefore, (std::vector<std::string>{"", "a", "a", "ab"}));

    QGuiApplication::clipboard()->setText("zz");
    // Pasting passes through the same handler as 22 and is dropped, so "zz" never gets in.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->form.KommentarEd.text(), std::string("a"));
  }

  void clipboardShortcutsArriveAsControlCharacters() {
    std::vector<int> keys;
    window->form.KommentarEd.OnKeyPress = [&](char& key) { keys.push_back(key); };
    auto* edit = widgetOf<QLineEdit>(window->form.KommentarEd);
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Control characters follow the alphabet: C is 3, V is 22, X is 24. None is dropped here, so
    // the cut empties the field and the two pastes make "abab".
    QCOMPARE(keys, (std::vector<int>{'a', 'b', 3, 24, 22, 22}));
    QCOMPARE(window->form.KommentarEd.text(), std::string("abab"));
  }

  void programTextIsNeverCutButTypingStopsAtTheLimit() {
    // Nine characters set by the program stay whole, although typing stops at five. QLineEdit's
    // own maximum length would not do for this, as it cuts text set by the program too.
    window->form.PLZEd.setText("123456789");
    auto* edit = widgetOf<QLineEdit>(window->form.PLZEd);
    QCOMPARE(edit->text(), QString("123456789"));
    // The field has to be emptied first: with nine characters in it, it is already past the limit
    // for typing.
    window->form.PLZEd.setText("");
    edit->setFocus();
    QTest::keyClicks(edit, "1234567");
    QCOMPARE(window->form.PLZEd.text(), std::string("12345"));
    QCOMPARE(edit->text(), QString("12345"));
  }

  void charactersOutsideWindows1252AreRefused() {
    auto* edit = widgetOf<QLineEdit>(window->form.KommentarEd);
    edit->setFocus();
    // "€" has a place in Windows-1252 and "ł" has none, so the last character must reach neither
    // the model nor the widget.
    typeCharacters(edit, QString::fromUtf8("a€ł"));
    QCOMPARE(window->form.KommentarEd.text(), std::string("a").append(de("€")));
    QCOMPARE(edit->text(), QString::fromUtf8("a€"));
  }

  void comboChangeComesFromTheUserOnly() {
    int changes = 0;
    window->form.ObjektCB.OnChange = [&] { ++changes; };
    window->form.ObjektCB.setText("Turm");
    window->form.ObjektCB.setItemIndex(0);
    // Neither the text nor the index set by the program may call the handler; the widget follows
    // them all the same.
    QCOMPARE(changes, 0);
    auto* box = widgetOf<QComboBox>(window->form.ObjektCB);
    QCOMPARE(box->currentText(), QString(" === NEU ==="));

    box->lineEdit()->setFocus();
    // With everything selected, the first letter replaces the old text and does not add to it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "Tu");
    // One change for each letter typed. The text is then free text, so the index falls back from 0
    // to -1.
    QCOMPARE(changes, 2);
    QCOMPARE(window->form.ObjektCB.itemIndex(), -1);
    QCOMPARE(window->form.ObjektCB.text(), std::string("Tu"));
    QCOMPARE(box->lineEdit()->text(), QString("Tu"));

    // Emitting the signal stands for the user picking an entry from the list, which counts as a
    // change as well.
    emit box->activated(0);
    QCOMPARE(changes, 3);
    QCOMPARE(window->form.ObjektCB.itemIndex(), 0);
  }

  void hemisphereSelectorCompletesTypedLetters() {
    auto* box = widgetOf<QComboBox>(window->form.laengeCB);
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "w");
    // The typed "w" selects the entry at index 1, but the text stays as typed, in lower case.
    QCOMPARE(window->form.laengeCB.itemIndex(), 1);
    QCOMPARE(window->form.laengeCB.text(), std::string("w"));
  }

  void radioButtonsAreTabStopsOnlyWhileChecked() {
    // StrongFocus takes the focus by Tab and by click, ClickFocus by click only. Tab thus stops at
    // the checked button and passes the others by.
    QCOMPARE(window->view.widget(window->form.RadioButton1)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(window->view.widget(window->form.RadioButton2)->focusPolicy(), Qt::ClickFocus);
    int clicks = 0;
    window->form.RadioButton2.OnClick = [&] { ++clicks; };
    QTest::mouseClick(window->view.widget(window->form.RadioButton2), Qt::LeftButton);
    QVERIFY(window->form.RadioButton2.checked());
    QVERIFY(!window->form.RadioButton1.checked());
    QVERIFY(!widgetOf<QRadioButton>(window->form.RadioButton1)->isChecked());
    QCOMPARE(clicks, 1);
    // A click on the button that is already checked changes nothing and must not call the handler
    // again.
    QTest::mouseClick(window->view.widget(window->form.RadioButton2), Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  void disabledButtonsTakeNoClicks() {
    int clicks = 0;
    window->form.speichernBtn.OnClick = [&] { ++clicks; };
    QTest::mouseClick(window->view.widget(window->form.speichernBtn), Qt::LeftButton);
    QCOMPARE(clicks, 0);
    // The same click counts once the model enables the button, so the zero before it was due to
    // the disabled state and not to a missed target.
    window->form.speichernBtn.setEnabled(true);
    QTest::mouseClick(window->view.widget(window->form.speichernBtn), Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  void altHClicksTheHelpButton() {
    // Access keys work only in the active window, so the test waits for activation before it sends
    // the key.
    window->view.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->view.window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    // The access key clicks the button the way a click looks: pressed, then released a moment later.
    QTRY_VERIFY(window->hilfe.visible());
  }

  void closingRunsTheCloseQueryOnce() {
    int queries = 0;
    window->form.OnCloseQuery = [&](bool& canClose) {
      ++queries;
      canClose = false;
    };
    QTest::mouseClick(window->view.widget(window->form.endeBtn), Qt::LeftButton);
    window->view.window()->close();
    // The button and the window's own close() each ask exactly once, which makes two. As the
    // handler refuses both times, the form stays open and visible.
    QCOMPARE(queries, 2);
    QVERIFY(!window->form.closed());
    QVERIFY(window->view.window()->isVisible());
  }

  void logoClickOpensTheHomePage() {
    QTest::mouseClick(window->view.widget(window->form.Image1), Qt::LeftButton);
    // The test platform records addresses in a list, so the click can be checked by counting the
    // entries.
    QCOMPARE(window->platform.openedAddresses.size(), std::size_t{1});
  }
};

// The application is prepared before the tests run, so every window that init builds finds it in
// that state.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
