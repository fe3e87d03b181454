// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate panels in real widgets: a pasted position through a field's menu and Shift+Insert, and
// "Auf Karte zeigen" in the panel's own context menu and in each field's.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/shown_window.h"

class CoordinateMenusTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  QLineEdit* edit(const TextField& field) { return qobject_cast<QLineEdit*>(window->view.widget(field)); }

  // A right click on the widget, as the window system delivers it; the menu that opens, if any.
  QMenu* rightClick(QWidget* widget, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return shownMenu();
  }

  static QMenu* shownMenu() {
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<QMenu*>(top); found != nullptr && found->isVisible()) menu = found;
    }
    return menu;
  }

  static QAction* pasteAction(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->text().startsWith(QString::fromUtf8("Einf&ügen"))) return action;
    }
    return nullptr;
  }

 private slots:
  void init() { window = std::make_unique<ShownWindow>(); }

  void cleanup() { window.reset(); }

  void pastingAPositionThroughTheFieldsMenuFillsTheDmsPanel() {
    QTest::mouseClick(window->view.widget(window->form.RadioButton2), Qt::LeftButton);
    QGuiApplication::clipboard()->setText("52.520008, 13.404954");
    QMenu* menu = rightClick(edit(window->form.lgGrdEd), {5, 5});
    QVERIFY(menu != nullptr);
    QAction* paste = pasteAction(*menu);
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    QCOMPARE(edit(window->form.brGrdEd)->text(), QString("52"));
    QCOMPARE(edit(window->form.brminEd)->text(), QString("31"));
    QCOMPARE(edit(window->form.brSecEd)->text(), QString("12.03"));
    QCOMPARE(edit(window->form.lgGrdEd)->text(), QString("13"));
    QCOMPARE(edit(window->form.lgMinEd)->text(), QString("24"));
    QCOMPARE(edit(window->form.lgSecEd)->text(), QString("17.83"));

    // Shift+Insert pastes as well.
    QGuiApplication::clipboard()->setText("N 52\u00B0 31.200 E 013\u00B0 24.297");
    edit(window->form.brGrdEd)->setFocus();
    QTest::keyClick(edit(window->form.brGrdEd), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit(window->form.lgGrdEd)->text(), QString("013"));
    QCOMPARE(edit(window->form.lgSecEd)->text(), QString("17.82"));
  }

  // The Menu key (a keyboard's context menu event, as the toolkit makes of it) and Shift+F10 in a field
  // open its edit menu with the map entry below the edit entries.
  void aFieldsMenuOffersTheMapBelowTheEditEntries() {
    QTest::mouseClick(window->view.widget(window->form.RadioButton7), Qt::LeftButton);
    QTest::keyClicks(edit(window->form.lg1GrdEd), "13");
    QTest::keyClicks(edit(window->form.lg1MinEd), "24.2973");
    QTest::keyClicks(edit(window->form.br1GrdEd), "52");
    QTest::keyClicks(edit(window->form.br1MinEd), "31.2");
    QLineEdit* field = edit(window->form.br1MinEd);
    field->setFocus();
    for (const bool menuKey : {true, false}) {
      QMenu* menu = nullptr;
      if (menuKey) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &event);
        menu = shownMenu();
      } else {
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
        menu = shownMenu();
      }
      QVERIFY(menu != nullptr);
      const QList<QAction*> actions = menu->actions();
      QVERIFY(actions.first()->text().startsWith(QString::fromUtf8("&Rückgängig")));
      QVERIFY(actions.at(actions.size() - 2)->isSeparator());
      QCOMPARE(actions.last()->text(), QString("Auf Karte zeigen"));
      actions.last()->trigger();
      menu->close();
    }
    // Decimal degrees as the line takes them, cut after the fifth decimal.
    const std::string address = "https://www.openstreetmap.org/?mlat=52.52&mlon=13.40495#map=15/52.52/13.40495";
    QCOMPARE(window->platform.openedAddresses, (std::vector<std::string>{address, address}));
  }

  // Without a whole position the field's menu holds the edit entries alone.
  void aFieldsMenuWithoutAPositionHasNoMapEntry() {
    QMenu* menu = rightClick(edit(window->form.LGEd), {5, 5});
    QVERIFY(menu != nullptr);
    QVERIFY(!menu->actions().last()->isSeparator());
    for (QAction* action : menu->actions()) QVERIFY(action->text() != QString("Auf Karte zeigen"));
    menu->close();
  }

  // The primes are read before Windows-1252, which has none of them, could refuse the paste: through the
  // field's menu and Shift+Insert, on each panel.
  void aPositionWithPrimesFillsEachPanel() {
    const QString primes = QString::fromUtf8("52° 31′ 12″ N, 13° 24′ 17″ O");
    struct Expected {
      const RadioButton* notation;
      TextField* field;
      std::vector<std::pair<TextField*, QString>> texts;
    };
    TForm1& f = window->form;
    const Expected panels[] = {
        {&f.RadioButton1, &f.LGEd, {{&f.BGEd, "52.52"}, {&f.LGEd, "13.40472"}}},
        {&f.RadioButton2,
         &f.brSecEd,
         {{&f.brGrdEd, "52"}, {&f.brminEd, "31"}, {&f.brSecEd, "12"}, {&f.lgMinEd, "24"}, {&f.lgSecEd, "17"}}},
        {&f.RadioButton8, &f.lg1GrdEd, {{&f.br1MinEd, "31.2000"}, {&f.lg1GrdEd, "13"}, {&f.lg1MinEd, "24.2833"}}},
    };
    QGuiApplication::clipboard()->setText(primes);
    for (const Expected& panel : panels) {
      QTest::mouseClick(window->view.widget(*panel.notation), Qt::LeftButton);
      for (const bool throughMenu : {true, false}) {
        for (const auto& [field, text] : panel.texts) field->setText({});
        if (throughMenu) {
          QMenu* menu = rightClick(edit(*panel.field), {5, 5});
          QVERIFY(menu != nullptr);
          QAction* paste = pasteAction(*menu);
          QVERIFY(paste != nullptr);
          paste->trigger();
          menu->close();
        } else {
          edit(*panel.field)->setFocus();
          QTest::keyClick(edit(*panel.field), Qt::Key_Insert, Qt::ShiftModifier);
        }
        for (const auto& [field, text] : panel.texts) QCOMPARE(edit(*field)->text(), text);
      }
    }
  }

  // A text that is no plain position is pasted into its field alone; a map address fills the panel.
  void anAmbiguousTextStaysInItsFieldAndAMapAddressIsRead() {
    TForm1& f = window->form;
    QGuiApplication::clipboard()->setText("1,2,3");
    edit(f.LGEd)->setFocus();
    QTest::keyClick(edit(f.LGEd), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit(f.LGEd)->text(), QString("1,2,3"));
    QCOMPARE(edit(f.BGEd)->text(), QString());

    QGuiApplication::clipboard()->setText("https://www.openstreetmap.org/#map=17/52.52001/13.40495");
    edit(f.BGEd)->setFocus();
    QTest::keyClick(edit(f.BGEd), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit(f.BGEd)->text(), QString("52.52001"));
    QCOMPARE(edit(f.LGEd)->text(), QString("13.40495"));
  }

  void thePanelsMenuOpensTheMapOnlyForACompletePosition() {
    QWidget* panel = window->view.widget(window->form.Standort1GB);
    QVERIFY(rightClick(panel, {4, 60}) == nullptr);  // empty fields: no menu at all

    QTest::keyClicks(edit(window->form.LGEd), "13.404954");
    QTest::keyClicks(edit(window->form.BGEd), "52.520008");
    // On a label of the panel: the click reaches the panel.
    QMenu* menu = rightClick(window->view.widget(window->form.Label4), {2, 2});
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions()[0]->text(), QString("Auf Karte zeigen"));
    menu->actions()[0]->trigger();
    menu->close();
    QCOMPARE(window->platform.openedAddresses,
             std::vector<std::string>{
                 "https://www.openstreetmap.org/?mlat=52.520008&mlon=13.404954#map=15/52.520008/13.404954"});
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  CoordinateMenusTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "coordinate_menus_test.moc"
