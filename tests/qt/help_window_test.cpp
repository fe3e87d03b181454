// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its fixed texts, showing and hiding the same window, and ending with the main window.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/shown_window.h"
#include "text/windows1252.h"

namespace {

// Drives the help window both through its model, with click() on the form's controls, and through
// the real widgets with mouse and keys, then compares the two sides. Every test gets a new
// ShownWindow, which holds the main form, the help form and a view for each. Tests that depend on
// the keyboard focus first go through showHelpAndWaitForIt, because the focus widget is only
// meaningful once the window is active. linesOf converts a block's Windows-1252 lines to UTF-8 so
// that they can be compared with the literals here.
std::vector<std::string> linesOf(const MultiLineText& block) {
  std::vector<std::string> lines;
  for (int k = 0; k < block.lines().count(); ++k) lines.emplace_back(windows1252::toUtf8(block.lines().line(k)));
  return lines;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private:
  // Built anew before each test and destroyed after it, so edited text, scroll position and focus
  // do not carry over from one test to the next.
  std::unique_ptr<ShownWindow> window;

  // The search by type finds the page's scroll area and not a text block: QPlainTextEdit has
  // scroll bars too, but does not derive from QScrollArea.
  QScrollBar* helpScrollBar() { return window->helpView.window()->findChild<QScrollArea*>()->verticalScrollBar(); }
  QWidget* helpWidget(const Control& control) { return window->helpView.widget(control); }
  QPlainTextEdit* block(const MultiLineText& memo) { return qobject_cast<QPlainTextEdit*>(helpWidget(memo)); }

  // Opens the window with a real click and waits, since activation arrives later as an event. A
  // failed wait returns from this helper only; the calling test carries on with its next line.
  void showHelpAndWaitForIt() {
    QTest::mouseClick(window->view.widget(window->form.BitBtn1), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(window->helpView.window()));
  }

 private slots:
  void init() { window = std::make_unique<ShownWindow>(); }

  void cleanup() { window.reset(); }

  void buttonLinesAndStepsAreVerbatim() {
    const std::vector<std::string> buttons = {
        "Neue Kategorie:  Anlegen einer neuen Favoriten-Kategorie mit neuen Objekten",
        "Neues Objekt   :  Erstellen eines neuen Objektes innerhalb der bestehenden Kategorie",
        "Einfügen           :  Die Daten des aktuellen Objektes werden in die Liste eingefügt",
        "Ändern             :  Änderungen der Daten des ausgewählten Objektes werden in die Liste übernommen",
        "Speichern        :  Speichern der Favoriten-Datei im csv-Format im ausgewählten Ordner",
        "Öffnen             :  Öffnen einer bereits bestehenden Favoritenliste für Ergänzungen oder Änderungen",
        "Löschen          :  Löschen des ausgewählten Objektes aus der Favoritenliste  ",
        "Hilfe                 :  Diese Anleitung",
        "Ende                :  Programmende",
    };
    const auto memo7 = linesOf(window->hilfe.Memo7);
    // The comparison runs over the expected lines only, so the block may hold more lines, but not
    // fewer.
    QVERIFY(std::equal(buttons.begin(), buttons.end(), memo7.begin()));
    // The nine button lines take indexes 0 to 8, so index 9 is the line right after them.
    QCOMPARE(memo7[9], std::string());

    const std::vector<std::string> steps = {
        "1. Destinator-Console starten", "2. Ein Land auswählen",
        "3. Favoriten-Importer starten", "4. Unter Eingabedatei die mit Pinwerk erstellte Favoriten-Datei auswählen",
        "5. Konvertieren anklicken",     "6. Bei bestehender Verbindung zum PocketPC auf Laden klicken",
    };
    const auto memo8 = linesOf(window->hilfe.Memo8);
    QVERIFY(std::equal(steps.begin(), steps.end(), memo8.begin()));
    QCOMPARE(window->hilfe.Label1.caption(), std::string("Kleine Anleitung zur Bedienung des Programmes Pinwerk"));
    QCOMPARE(window->hilfe.BitBtn1.caption(), std::string("Hilfe schliessen"));
  }

  void theSameWindowComesBackAsItWasLeft() {
    window->form.BitBtn1.click();
    QVERIFY(window->helpView.window()->isVisible());
    auto* memo1 = qobject_cast<QPlainTextEdit*>(window->helpView.widget(window->hilfe.Memo1));
    // The text is changed in the widget itself. Finding it again later shows that the window was
    // hidden and not rebuilt, and that showing it did not refill the block.
    memo1->setPlainText("von Hand geändert");
    helpScrollBar()->setValue(900);

    window->hilfe.BitBtn1.click();
    QVERIFY(!window->helpView.window()->isVisible());
    QVERIFY(!window->hilfe.visible());

    window->form.BitBtn1.click();
    window->form.BitBtn1.click();  // already shown: brought to the front, no second window
    QVERIFY(window->helpView.window()->isVisible());
    QCOMPARE(helpScrollBar()->value(), 900);
    QCOMPARE(memo1->toPlainText(), QString::fromUtf8("von Hand geändert"));
    const auto widgets = QApplication::topLevelWidgets();
    // Hidden windows stay in the list of top-level widgets, so only visible ones with the help
    // title are counted.
    QCOMPARE(std::count_if(widgets.begin(), widgets.end(),
                           [](QWidget* w) { return w->isVisible() && w->windowTitle() == "Hilfe"; }),
             1);
  }

  void keysMoveThroughTheBlocksAndTypeNoAccessLetters() {
    showHelpAndWaitForIt();
    // The focus may arrive a little after activation, so the comparison is retried until it holds
    // or times out.
    QTRY_COMPARE(QApplication::focusWidget(), block(window->hilfe.Memo1));
    const QString memo2 = block(window->hilfe.Memo2)->toPlainText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), block(window->hilfe.Memo2));
    // Alt+H is the access key of the main window's help button. Here it must neither type an "h"
    // nor move the focus, which the next Ctrl+Tab shows by going from Memo2 to Memo3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), block(window->hilfe.Memo3));
    // The unchanged text proves that Tab, Ctrl+Tab and Alt+H left no character in the block.
    QCOMPARE(block(window->hilfe.Memo2)->toPlainText(), memo2);

    // From the last block Tab reaches "Hilfe schliessen", scrolled into sight, and Space closes the window.
    while (QApplication::focusWidget() != block(window->hilfe.Memo8))
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), helpWidget(window->hilfe.BitBtn1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!window->hilfe.visible());
  }

  void showingAgainKeepsTheScrollPositionAndTheFocus() {
    showHelpAndWaitForIt();
    block(window->hilfe.Memo8)->setFocus(Qt::TabFocusReason);
    // This has to come after setFocus, which may itself scroll to the block. It leaves the focus
    // on the last block while the page stands at the top, the state that showing again must keep.
    helpScrollBar()->setValue(0);
    window->hilfe.BitBtn1.click();
    // The main window is the active one again, as a window manager makes it.
    window->view.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->view.window()));
    showHelpAndWaitForIt();
    // Only after the focus has come back is the scroll position checked, because regaining the
    // focus is what could scroll the page.
    QTRY_COMPARE(QApplication::focusWidget(), block(window->hilfe.Memo8));
    QCOMPARE(helpScrollBar()->value(), 0);
  }

  void closeButtonCoversNoTextOfTheLastBlock() {
    showHelpAndWaitForIt();
    QPlainTextEdit* memo8 = block(window->hilfe.Memo8);
    QWidget* close = helpWidget(window->hilfe.BitBtn1);
    // Both lie on the page; the block's lines are placed in its viewport.
    const QRect button = close->geometry().translated(-memo8->pos() - memo8->viewport()->pos());
    // A line's rectangle is relative to its own text block, so the heights of the blocks before it
    // are added up. With two blocks of 16 pixels above, the third block's lines are shifted by 32.
    qreal top = 0;
    for (QTextBlock line = memo8->document()->begin(); line.isValid(); line = line.next()) {
      // A paragraph that is wrapped has several layout lines, and each is checked by itself.
      for (int k = 0; k < line.layout()->lineCount(); ++k) {
        // A pixel of room below and above: where fonts are hinted, the lines fall a fraction lower.
        const QRectF ink = line.layout()->lineAt(k).naturalTextRect().translated(0, top).adjusted(0, -1, 0, 1);
        // Empty lines have no width and cannot be covered, so they are passed over.
        if (ink.width() > 0 && ink.intersects(button)) QFAIL(qPrintable("covered: " + line.text()));
      }
      top += memo8->document()->documentLayout()->blockBoundingRect(line).height();
    }
  }

  void closeButtonComesIntoSightAtTheBottom() {
    window->form.BitBtn1.click();
    QWidget* close = window->helpView.widget(window->hilfe.BitBtn1);
    QWidget* viewport = window->helpView.window()->findChild<QScrollArea*>()->viewport();
    // The button's rectangle is mapped into the viewport's coordinates and must lie inside it
    // completely; a partly visible button does not count.
    const auto inSight = [&] {
      const QRect shown(close->mapTo(viewport, QPoint(0, 0)), close->size());
      return viewport->rect().contains(shown);
    };
    // Without this check the one after scrolling would prove nothing, as the button might have
    // been visible from the start.
    QVERIFY(!inSight());
    helpScrollBar()->setValue(helpScrollBar()->maximum());
    QVERIFY(inSight());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window->helpView.window()->isVisible());
  }

  void mainWindowStaysUsableAndClosingItEndsTheProgram() {
    window->form.BitBtn1.click();
    // A modal help window would block input to the main form, so this holds only while both can be
    // used side by side.
    QVERIFY(window->form.KategorieEd.acceptsUserInput());
    window->form.KategorieEd.typeText("Essen");
    QCOMPARE(window->form.KategorieEd.text(), std::string("Essen"));

    // The program ends: the event loop returns, although the help window is still shown.
    QTimer::singleShot(0, [this] { window->form.endeBtn.click(); });
    // A way out if closing does not end the loop: after five seconds exec returns 1, and the
    // comparison with 0 fails where the test would otherwise hang.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(window->form.closed());
    // The help window is still open at this point, so the end of the program cannot have come from
    // the last window being closed.
    QVERIFY(window->hilfe.visible());
  }
};

// prepareApplication needs the finished application object and must run before the first window is
// built in init.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  HelpWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "help_window_test.moc"
