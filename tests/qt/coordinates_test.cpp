// Coordinates through the real widgets: a click on a notation's radio button and keys into a seconds field.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "qt/start_up.h"
#include "qt/window_view.h"
#include "shell/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"

class CoordinatesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<Application> application;
  std::unique_ptr<THilfeForm> hilfe;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<WindowView> view;

  QLineEdit* edit(const TextField& field) { return qobject_cast<QLineEdit*>(view->widget(field)); }

 private slots:
  void init() {
    platform = std::make_unique<ScriptedPlatform>();
    application = std::make_unique<Application>("Pinwerk", *platform);
    hilfe = std::make_unique<THilfeForm>(*application);
    form = std::make_unique<TForm1>(*application, *hilfe);
    view = std::make_unique<WindowView>(*form);
    view->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  }

  void cleanup() {
    view.reset();
    form.reset();
    hilfe.reset();
    application.reset();
    platform.reset();
  }

  void clickOnTheDmsButtonConvertsAndShowsTheDmsPanel() {
    QTest::keyClicks(edit(form->LGEd), "13.7");
    QTest::keyClicks(edit(form->BGEd), "52.52014");
    QTest::mouseClick(view->widget(form->RadioButton2), Qt::LeftButton);
    QVERIFY(view->widget(form->Standort2GB)->isVisible());
    QVERIFY(!view->widget(form->Standort1GB)->isVisible());
    QCOMPARE(edit(form->lgGrdEd)->text(), QString("13"));
    QCOMPARE(edit(form->lgMinEd)->text(), QString("42"));
    QCOMPARE(edit(form->lgSecEd)->text(), QString("0.00"));
    QCOMPARE(edit(form->brSecEd)->text(), QString("12.50"));
    QVERIFY(qobject_cast<QRadioButton*>(view->widget(form->RadioButton4))->isChecked());
    QVERIFY(edit(form->lgGrdEd)->hasFocus());
  }

  void secondsFieldFiltersAndClampsRealKeys() {
    QTest::mouseClick(view->widget(form->RadioButton2), Qt::LeftButton);
    QLineEdit* seconds = edit(form->lgSecEd);
    seconds->setFocus();
    QTest::keyClicks(seconds, "7a-,5");
    QCOMPARE(seconds->text(), QString("75"));
    QTest::keyClick(seconds, Qt::Key_Backspace);  // the text above the bound becomes the bound
    QCOMPARE(seconds->text(), QString("59.99"));
    QCOMPARE(form->lgSecEd.text(), std::string("59.99"));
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
