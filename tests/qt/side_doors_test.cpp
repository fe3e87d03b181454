// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own ways into a field or the selector, each driven by real events: what reaches the model.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QtTest>
#include <memory>

#include "category/object_commands.h"
#include "qt/qt_platform.h"
#include "qt/start_up.h"
#include "support/german_text.h"
#include "support/shown_window.h"
#include "support/temp_folder.h"
#include "text/windows1252.h"

class SideDoorsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  QWidget* widget(const Control& control) { return window->view.widget(control); }
  QLineEdit* edit(const TextField& field) { return qobject_cast<QLineEdit*>(widget(field)); }
  QComboBox* selector() { return qobject_cast<QComboBox*>(widget(window->form.ObjektCB)); }

  // A click puts the focus and the caret into a field, as the user does.
  void clickInto(QWidget* target) {
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 4, target->height() / 2));
    QVERIFY(target->hasFocus() || target->parentWidget()->hasFocus());
  }

  void typeKeys(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

  // One notch of the wheel down over the selector's text, as the window system delivers it: the
  // application may give the focus on the way, and the line edit passes the wheel on to the combo box.
  void wheelDownOverSelector() {
    QLineEdit* target = selector()->lineEdit();
    const QPoint at = target->rect().center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    for (int k = 0; k < window->form.Memo.lines().count(); ++k) result.emplace_back(window->form.Memo.lines().line(k));
    return result;
  }

 private slots:
  void init() {
    window = std::make_unique<ShownWindow>();
    window->view.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->view.window()));
  }

  void cleanup() { window.reset(); }

  void altAndSuperLettersTypeNothing() {
    std::vector<char> keys;
    window->form.LGEd.OnKeyPress = [&](char& key) { keys.push_back(key); };
    clickInto(edit(window->form.LGEd));
    typeKeys("12");
    for (const Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::MetaModifier}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, modifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, modifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period, modifier);
    }
    QCOMPARE(window->form.LGEd.text(), std::string("12"));
    QCOMPARE(edit(window->form.LGEd)->text(), QString("12"));
    QCOMPARE(keys, (std::vector<char>{'1', '2'}));

    // The access key still clicks its button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(window->hilfe.visible());
    QCOMPARE(window->form.LGEd.text(), std::string("12"));
  }

  void inputMethodCommitsAreTypedCharacters() {
    std::vector<char> keys;
    window->form.LGEd.OnKeyPress = [&](char& key) {
      keys.push_back(key);
      if (key != '.' && (key < '0' || key > '9')) key = 0;
    };
    clickInto(edit(window->form.LGEd));
    QInputMethodEvent composing(QString::fromUtf8("´"), {});
    QApplication::sendEvent(QApplication::focusWidget(), &composing);
    QCOMPARE(window->form.LGEd.text(), std::string());
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("5é.ł"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    // Each character raised its key press, and the keystroke filter dropped the letter; "ł" has no byte.
    QCOMPARE(keys, (std::vector<char>{'5', de("é")[0], '.'}));
    QCOMPARE(window->form.LGEd.text(), std::string("5."));
    QCOMPARE(edit(window->form.LGEd)->text(), QString("5."));

    // A committed text is held to the maximum length as typing is.
    clickInto(edit(window->form.PLZEd));
    QInputMethodEvent longCommit;
    longCommit.setCommitString("1234567");
    QApplication::sendEvent(QApplication::focusWidget(), &longCommit);
    QCOMPARE(window->form.PLZEd.text(), std::string("12345"));
  }

  void shiftInsertPastesIntoACoordinateFieldAndTheCommaNeverReachesTheLine() {
    TForm1& form = window->form;
    clickInto(selector()->lineEdit());
    selector()->lineEdit()->selectAll();
    typeKeys("Rathaus");
    // Ctrl+V arrives as 22, which the coordinate filter drops; Shift+Insert pastes as the context menu does.
    QGuiApplication::clipboard()->setText("8,80717");
    window->platform.clipboard = "8,80717";
    clickInto(edit(form.LGEd));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.LGEd.text(), std::string());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    // A number of degrees with a decimal comma is pasted with a point; another text keeps its comma.
    QCOMPARE(form.LGEd.text(), std::string("8.80717"));
    QGuiApplication::clipboard()->setText("53,07582\r\nzweite Zeile");
    clickInto(edit(form.BGEd));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(form.BGEd.text(), std::string("53,07582"));
    clickInto(edit(form.OrtEd));
    typeKeys("Bremen");

    QTest::mouseClick(widget(form.einfuegenBtn), Qt::LeftButton);
    QCOMPARE(lines(), std::vector<std::string>{"Rathaus,,8.80717,53;07582,,Bremen,,"});
  }

  void aPasteWindows1252CannotHoldLeavesTheFieldAsItWas() {
    clickInto(edit(window->form.KommentarEd));
    typeKeys("Ost");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Łódź"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(window->form.KommentarEd.text(), std::string("Ost"));
    QCOMPARE(edit(window->form.KommentarEd)->text(), QString("Ost"));

    // Ctrl+V reads the clipboard through the platform, which refuses such a text whole.
    QtPlatform platform;
    QCOMPARE(platform.clipboardText(), std::nullopt);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Köln"));
    QCOMPARE(platform.clipboardText(), std::optional<std::string>(de("Köln")));
  }

  // Typing an existing name, then leaving the selector, still makes a new object: the file has both.
  void theSameNameTwiceGivesTwoObjects() {
    TForm1& form = window->form;
    TempFolder folder;
    clickInto(edit(form.KategorieEd));
    typeKeys("Aussicht");
    clickInto(selector()->lineEdit());
    selector()->lineEdit()->selectAll();
    typeKeys("Turm");
    clickInto(edit(form.KommentarEd));
    typeKeys("alt");
    QTest::mouseClick(widget(form.einfuegenBtn), Qt::LeftButton);
    // The program put the focus into the selector with its whole text selected.
    QCOMPARE(selector()->lineEdit()->selectedText(), QString(" === NEU ==="));
    typeKeys("Turm");
    clickInto(edit(form.KommentarEd));
    QCOMPARE(form.ObjektCB.itemIndex(), -1);
    QVERIFY(!widget(form.aendernBtn)->isVisible());
    typeKeys("neu");
    QTest::mouseClick(widget(form.einfuegenBtn), Qt::LeftButton);

    window->platform.answerNextDialog(folder.file("Turm.csv"));
    QTest::mouseClick(widget(form.speichernBtn), Qt::LeftButton);
    QCOMPARE(folder.read("Turm.csv"), std::string("Turm,alt,,,,,,\r\nTurm,neu,,,,,,\r\n"));
  }

  void enterInTheSelectorPicksNothing() {
    TForm1& form = window->form;
    form.Memo.lines().assignText("Turm,Nord,1,2,,,,\r\n");
    ObjektlisteAufbauen(form.ObjektCB);
    clickInto(selector()->lineEdit());
    selector()->lineEdit()->selectAll();
    typeKeys("Turm");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(form.ObjektCB.itemIndex(), -1);
    QCOMPARE(form.KommentarEd.text(), std::string());
    QVERIFY(widget(form.einfuegenBtn)->isVisible());

    // The arrow keys still pick.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(form.ObjektCB.itemIndex(), 1);
    QCOMPARE(form.KommentarEd.text(), std::string("Nord"));
  }

  void theWheelPicksOnlyInTheFocusedSelector() {
    TForm1& form = window->form;
    form.Memo.lines().assignText("Turm,Nord,1,2,,,,\r\nHaus,,3,4,,,,\r\n");
    ObjektlisteAufbauen(form.ObjektCB);
    clickInto(edit(form.KommentarEd));
    typeKeys("ungespeichert");
    wheelDownOverSelector();
    QCOMPARE(form.ObjektCB.itemIndex(), -1);
    QCOMPARE(form.KommentarEd.text(), std::string("ungespeichert"));

    clickInto(selector()->lineEdit());
    wheelDownOverSelector();
    QCOMPARE(form.ObjektCB.itemIndex(), 0);
    wheelDownOverSelector();
    QCOMPARE(form.ObjektCB.itemIndex(), 1);
    QCOMPARE(form.KommentarEd.text(), std::string("Nord"));
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  SideDoorsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "side_doors_test.moc"
