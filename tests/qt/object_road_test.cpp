// SPDX-License-Identifier: GPL-3.0-or-later
// The road of one object through real widget events: name it, fill it in, insert, pick, change, delete.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/shown_window.h"

// Takes one object through the form with key and mouse events, and compares the stored line, the
// selector and the fields after each stage. The stages build on each other: the pick needs the
// inserted line, and the change and the deletion need the picked object. init gives the slot a new
// window, which cleanup destroys.
class ObjectRoadTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  QWidget* widget(const Control& control) { return window->view.widget(control); }
  void type(const TextField& field, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(widget(field));
    edit->setFocus();
    QTest::keyClicks(edit, text);
  }

 private slots:
  void init() { window = std::make_unique<ShownWindow>(); }

  void cleanup() { window.reset(); }

  void oneObjectFromInsertToDelete() {
    TForm1& form = window->form;
    type(form.KategorieEd, "Aussicht");
    auto* selector = qobject_cast<QComboBox*>(widget(form.ObjektCB));
    selector->lineEdit()->setFocus();
    // The selector already holds the text of its first entry, so the name has to replace a
    // selection or it would be added to that text.
    selector->lineEdit()->selectAll();
    QTest::keyClicks(selector->lineEdit(), "Turm, alt");
    type(form.KommentarEd, "Eingang, Nordseite");
    type(form.LGEd, "13.5");
    type(form.BGEd, "52.25");
    QTest::mouseClick(widget(form.einfuegenBtn), Qt::LeftButton);

    QCOMPARE(form.Memo.lines().count(), 1);
    // A comma separates the fields of a line, so typed commas are stored as semicolons: "Turm,
    // alt" becomes "Turm; alt".
    QCOMPARE(std::string(form.Memo.lines().line(0)), std::string("Turm; alt,Eingang; Nordseite,13.5,52.25,,,,"));
    QCOMPARE(selector->count(), 2);
    QCOMPARE(selector->itemText(1), QString("Turm; alt"));
    QCOMPARE(selector->lineEdit()->text(), QString(" === NEU ==="));
    QVERIFY(form.speichernBtn.enabled());

    // A pick from the list shows the object with "Ändern" offered.
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(form.ObjektCB.itemIndex(), 1);
    QCOMPARE(qobject_cast<QLineEdit*>(widget(form.KommentarEd))->text(), QString("Eingang; Nordseite"));
    QVERIFY(widget(form.aendernBtn)->isVisible());

    type(form.OrtEd, "Berlin");
    QTest::mouseClick(widget(form.aendernBtn), Qt::LeftButton);
    // The town lands in the sixth of eight fields, in the same line.
    QCOMPARE(std::string(form.Memo.lines().line(0)), std::string("Turm; alt,Eingang; Nordseite,13.5,52.25,,Berlin,,"));

    // No new pick comes first: the changed object must still be the selected one.
    QTest::mouseClick(widget(form.loeschenBtn), Qt::LeftButton);
    QCOMPARE(form.Memo.lines().count(), 0);
    QCOMPARE(selector->count(), 1);
    QCOMPARE(selector->lineEdit()->text(), QString());
    QCOMPARE(qobject_cast<QLineEdit*>(widget(form.OrtEd))->text(), QString());
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  ObjectRoadTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "object_road_test.moc"
