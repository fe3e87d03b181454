// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the real widgets: Ctrl+Z, Ctrl+Y and the context menu, each step as a text editor takes it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/shown_window.h"

// Plays short scripts of typing, shortcuts, menu choices and button clicks into the form's fields
// and compares the text along the way. undoAndRedo_data holds the scripts and undoAndRedo carries
// them out step by step, using lineEditOf to find a field and chooseFromMenu for the context menu.
// Two more slots check the insert button after undo and redo, and the menu of an untouched field.
// Qt Test calls init and cleanup around every data row, so each script starts with a new window
// and no history.
class UndoTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  // The name must be one the form knows, as the result is dereferenced at once. For a combo box
  // the inner line edit is returned, because that is where the text and its context menu are.
  QLineEdit* lineEditOf(const QString& name) {
    QWidget* widget = window->view.widget(*window->form.findControl(name.toStdString()));
    if (auto* box = qobject_cast<QComboBox*>(widget)) return box->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
  }

  // The field's context menu as a right click opens it.
  static QMenu* contextMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, {4, 4}, edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &event);
    // The menu is a window of its own, so it is searched for among the top-level widgets. It stays
    // open, and the caller has to close it.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* menu = qobject_cast<QMenu*>(top); menu != nullptr && menu->isVisible()) return menu;
    }
    return nullptr;
  }

  // Chooses "Rückgängig" or "Wiederherstellen" from the field's menu, which must offer it.
  static void chooseFromMenu(QLineEdit* edit, const QString& caption) {
    QMenu* menu = contextMenu(edit);
    QVERIFY(menu != nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
      // The access key's ampersand and the shortcut after the tab are cut off, so "&Rückgängig"
      // matches "Rückgängig". text() returns a copy, so the entry itself keeps its caption.
      if (action->text().remove('&').section('\t', 0, 0) == caption) entry = action;
    }
    QVERIFY2(entry != nullptr && entry->isEnabled(), qPrintable(caption));
    entry->trigger();
    menu->close();
  }

 private slots:
  void init() {
    window = std::make_unique<ShownWindow>();
    // Ctrl+V takes its text from the platform, so "^V" after "Am " gives "Am Dom".
    window->platform.clipboard = "Dom";
  }

  void cleanup() { window.reset(); }

  // Steps, one a string: "=text" expects the field's text; "^Z", "^Y", "^V", "^X", "^A" are Ctrl with the
  // letter; "<-" and "BS" the left arrow and Backspace; "[Rückgängig]" and "[Wiederherstellen]" the menu's
  // entries; "(Neues Objekt)" clicks that button; any other string is typed.
  void undoAndRedo_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a run of typing is one step")
        << "KommentarEd" << QStringList{"Alter Turm", "^Z", "=", "^Y", "=Alter Turm"};
    // Two steps left put the caret behind the "T", so "u" makes "Turm". The first undo takes back
    // only the "u", the second the whole "Trm".
    QTest::newRow("moving the caret ends the run")
        << "KommentarEd" << QStringList{"Trm", "<-", "<-", "u", "=Turm", "^Z", "=Trm", "^Z", "="};
    QTest::newRow("a run of deleting is one step, typing another")
        << "KommentarEd" << QStringList{"Turmx", "BS", "BS", "=Tur", "^Z", "=Turmx", "^Z", "=", "^Y", "^Y", "=Tur"};
    QTest::newRow("a paste is one step") << "KommentarEd"
                                         << QStringList{"Am ", "^V", "=Am Dom", "^Z", "=Am ", "^Y", "=Am Dom"};
    // Undoing the cut brings "Dom" back selected, which is why the "x" replaces it instead of
    // joining it.
    QTest::newRow("a cut is one step") << "KommentarEd"
                                       << QStringList{"Dom", "^A", "^X", "=", "^Z", "=Dom", "x", "=x", "^Z", "=Dom"};
    QTest::newRow("the menu undoes and redoes")
        << "KommentarEd" << QStringList{"Dom", "[Rückgängig]", "=", "[Wiederherstellen]", "=Dom"};
    QTest::newRow("an edit after undoing leaves nothing to redo")
        << "KommentarEd" << QStringList{"Dom", "^Z", "Tor", "^Y", "=Tor"};
    // The button empties the comment by program, and neither key may bring "Turm" back afterwards.
    QTest::newRow("a command setting the text clears the history")
        << "ObjektCB"
        << QStringList{"^A", "Dom", "(KommentarEd)", "Turm", "(Neues Objekt)", "(KommentarEd)", "=", "^Z", "^Y", "="};
    // Both keys leave the text alone here: "13.5" survives "^Z", and the empty field survives
    // "^Y". Only the menu's entries move through the history.
    QTest::newRow("a coordinate field's filter drops Ctrl+Z while its menu undoes")
        << "LGEd" << QStringList{"13.5", "^Z", "=13.5", "[Rückgängig]", "=", "^Y", "=", "[Wiederherstellen]", "=13.5"};
    QTest::newRow("the selector's text") << "ObjektCB" << QStringList{"^A", "Dom", "=Dom", "^Z", "= === NEU ==="};
  }

  void undoAndRedo() {
    QFETCH(QString, field);
    QFETCH(QStringList, steps);
    QLineEdit* edit = lineEditOf(field);
    edit->setFocus();
    for (const QString& step : steps) {
      if (step.startsWith('=')) {
        // Only the first sign is cut off, so a space after it counts, and a lone "=" expects an
        // empty field.
        QCOMPARE(edit->text(), step.mid(1));
      } else if (step.startsWith('^')) {
        QTest::keyClick(edit, step.at(1).toLatin1(), Qt::ControlModifier);
      } else if (step == "<-") {
        QTest::keyClick(edit, Qt::Key_Left);
      } else if (step == "BS") {
        QTest::keyClick(edit, Qt::Key_Backspace);
      } else if (step.startsWith('[')) {
        chooseFromMenu(edit, step.mid(1, step.size() - 2));
      } else if (step == "(Neues Objekt)") {
        // This case comes before the general one for parentheses, which would take the caption for
        // a control's name. edit stays the same, so a script names its field again after the
        // click.
        QTest::mouseClick(window->view.widget(window->form.neuObjBtn), Qt::LeftButton);
      } else if (step.startsWith('(')) {
        edit = lineEditOf(step.mid(1, step.size() - 2));
        edit->setFocus();
      } else {
        QTest::keyClicks(edit, step);
      }
      // A failed check in chooseFromMenu leaves only that helper, so the loop has to stop here
      // itself; the message names the step.
      if (QTest::currentTestFailed()) QFAIL(qPrintable("after the step " + step));
    }
  }

  // An undone text raises the change a paste raises: the selector's handler sets the buttons by it.
  void anUndoneSelectorTextSetsTheButtonsAsAPasteWould() {
    QLineEdit* edit = lineEditOf("ObjektCB");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "Dom");
    QVERIFY(window->form.einfuegenBtn.enabled());
    // The undo restores the selector's first text, for which no insertion is offered.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!window->form.einfuegenBtn.enabled());
    // The form's button and its widget are checked separately, so a state that reaches only one of
    // them fails.
    QVERIFY(!window->view.widget(window->form.einfuegenBtn)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(window->form.einfuegenBtn.enabled());
  }

  void theMenuOffersNoUndoBeforeAnEdit() {
    QMenu* menu = contextMenu(lineEditOf("KommentarEd"));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().at(0)->text().section('\t', 0, 0), QString::fromUtf8("&Rückgängig"));
    // Undo is the first entry and redo the second; with no edit made, both must be disabled.
    QVERIFY(!menu->actions().at(0)->isEnabled());
    QVERIFY(!menu->actions().at(1)->isEnabled());
    menu->close();
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  UndoTest test;
  // The number of failed tests becomes the exit code, so zero means that all passed.
  return QTest::qExec(&test, argc, argv);
}

#include "undo_test.moc"
