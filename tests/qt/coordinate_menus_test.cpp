// The coordinate panels' own context menu in real widgets: "Auf Karte zeigen".
#include <QAction>
#include <QApplication>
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
    QMenu* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<QMenu*>(top); found != nullptr && found->isVisible()) menu = found;
    }
    return menu;
  }

 private slots:
  void init() { window = std::make_unique<ShownWindow>(); }

  void cleanup() { window.reset(); }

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
