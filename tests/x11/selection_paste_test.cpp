// SPDX-License-Identifier: GPL-3.0-or-later
// The middle button pastes the X selection through the model: on a real X server, where the selection exists.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "support/shown_window.h"

class SelectionPasteTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ShownWindow> window;

  // The selection another program holds, pasted with a middle click at the end of the field.
  void middleClickPaste(QLineEdit* edit, const QString& selection) {
    QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
  }

  QLineEdit* edit(const TextField& field) { return qobject_cast<QLineEdit*>(window->view.widget(field)); }

 private slots:
  void initTestCase() { QVERIFY(QGuiApplication::clipboard()->supportsSelection()); }

  void init() { window = std::make_unique<ShownWindow>(); }

  void cleanup() { window.reset(); }

  void pastesUpToTheFirstLineBreakWithinTheMaximumLength() {
    TForm1& form = window->form;
    auto* selector = qobject_cast<QComboBox*>(window->view.widget(form.ObjektCB));
    middleClickPaste(selector->lineEdit(), "Rathaus\r\nzweite Zeile");
    QCOMPARE(form.ObjektCB.text(), std::string(" === NEU ===Rathaus"));
    QCOMPARE(form.ObjektCB.itemIndex(), -1);

    int keyPresses = 0;
    form.PLZEd.OnKeyPress = [&](char&) { ++keyPresses; };
    middleClickPaste(edit(form.PLZEd), "1234567");
    QCOMPARE(form.PLZEd.text(), std::string("12345"));
    QCOMPARE(keyPresses, 0);

    middleClickPaste(edit(form.KommentarEd), "Markt\nplatz");
    middleClickPaste(edit(form.LGEd), "8,80717");  // degrees with a decimal comma: pasted with a point
    middleClickPaste(edit(form.BGEd), QString::fromUtf8("53.07582 Łódź"));  // refused whole
    QTest::mouseClick(window->view.widget(form.einfuegenBtn), Qt::LeftButton);
    QCOMPARE(std::string(form.Memo.lines().line(0)), std::string(" === NEU ===Rathaus,Markt,8.80717,,12345,,,"));
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  SelectionPasteTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "selection_paste_test.moc"
