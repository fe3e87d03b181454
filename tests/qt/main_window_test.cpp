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
#include "qt/window_view.h"
#include "shell/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"
#include "text/windows1252.h"

// Characters beyond ASCII, as a keyboard layout would deliver them.
void typeCharacters(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<Application> application;
  std::unique_ptr<THilfeForm> hilfe;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<WindowView> view;

  template <typename Widget>
  Widget* widgetOf(const Control& control) {
    return qobject_cast<Widget*>(view->widget(control));
  }

 private slots:
  void init() {
    platform = std::make_unique<ScriptedPlatform>();
    application = std::make_unique<Application>("Pinwerk", *platform);
    hilfe = std::make_unique<THilfeForm>(*application);
    form = std::make_unique<TForm1>(*application, *hilfe);
    view = std::make_unique<WindowView>(*form);
    view->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    form->KategorieEd.setFocus();
  }

  void cleanup() {
    view.reset();
    form.reset();
    hilfe.reset();
    application.reset();
    platform.reset();
  }

  void windowHasItsPlaceAndSize() {
    QCOMPARE(view->window()->size(), QSize(450, 295));
    QCOMPARE(view->window()->windowTitle(), QString::fromUtf8("Favoriten für Destinator PN"));
    QCOMPARE(view->widget(form->lg1MinEd)->geometry(), QRect(96, 20, 73, 21));
    QVERIFY(!view->widget(form->Standort2GB)->isVisible());
    QVERIFY(view->widget(form->KategorieEd)->hasFocus());
  }

  void keyPressSeesTextBeforeTheKeystrokeAndCanDropIt() {
    std::vector<std::string> seenBefore;
    form->KommentarEd.OnKeyPress = [&](char& key) {
      seenBefore.push_back(form->KommentarEd.text());
      if (key == 'x' || key == 22) key = 0;
    };
    auto* edit = widgetOf<QLineEdit>(form->KommentarEd);
    edit->setFocus();
    QTest::keyClicks(edit, "axb");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(form->KommentarEd.text(), std::string("a"));
    QCOMPARE(edit->text(), QString("a"));
    QCOMPARE(seenBefore, (std::vector<std::string>{"", "a", "a", "ab"}));

    QGuiApplication::clipboard()->setText("zz");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form->KommentarEd.text(), std::string("a"));
  }

  void clipboardShortcutsArriveAsControlCharacters() {
    std::vector<int> keys;
    form->KommentarEd.OnKeyPress = [&](char& key) { keys.push_back(key); };
    auto* edit = widgetOf<QLineEdit>(form->KommentarEd);
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(keys, (std::vector<int>{'a', 'b', 3, 24, 22, 22}));
    QCOMPARE(form->KommentarEd.text(), std::string("abab"));
  }

  void programTextIsNeverCutButTypingStopsAtTheLimit() {
    form->PLZEd.setText("123456789");
    auto* edit = widgetOf<QLineEdit>(form->PLZEd);
    QCOMPARE(edit->text(), QString("123456789"));
    form->PLZEd.setText("");
    edit->setFocus();
    QTest::keyClicks(edit, "1234567");
    QCOMPARE(form->PLZEd.text(), std::string("12345"));
    QCOMPARE(edit->text(), QString("12345"));
  }

  void charactersOutsideWindows1252AreRefused() {
    auto* edit = widgetOf<QLineEdit>(form->KommentarEd);
    edit->setFocus();
    typeCharacters(edit, QString::fromUtf8("a€ł"));
    QCOMPARE(form->KommentarEd.text(), std::string("a").append(windows1252::literal("€")));
    QCOMPARE(edit->text(), QString::fromUtf8("a€"));
  }

  void comboChangeComesFromTheUserOnly() {
    int changes = 0;
    form->ObjektCB.OnChange = [&] { ++changes; };
    form->ObjektCB.setText("Turm");
    form->ObjektCB.setItemIndex(0);
    QCOMPARE(changes, 0);
    auto* box = widgetOf<QComboBox>(form->ObjektCB);
    QCOMPARE(box->currentText(), QString(" === NEU ==="));

    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "Tu");
    QCOMPARE(changes, 2);
    QCOMPARE(form->ObjektCB.itemIndex(), -1);
    QCOMPARE(form->ObjektCB.text(), std::string("Tu"));
    QCOMPARE(box->lineEdit()->text(), QString("Tu"));

    emit box->activated(0);
    QCOMPARE(changes, 3);
    QCOMPARE(form->ObjektCB.itemIndex(), 0);
  }

  void hemisphereSelectorCompletesTypedLetters() {
    auto* box = widgetOf<QComboBox>(form->laengeCB);
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "w");
    QCOMPARE(form->laengeCB.itemIndex(), 1);
    QCOMPARE(form->laengeCB.text(), std::string("w"));
  }

  void radioButtonsAreTabStopsOnlyWhileChecked() {
    QCOMPARE(view->widget(form->RadioButton1)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(view->widget(form->RadioButton2)->focusPolicy(), Qt::ClickFocus);
    int clicks = 0;
    form->RadioButton2.OnClick = [&] { ++clicks; };
    QTest::mouseClick(view->widget(form->RadioButton2), Qt::LeftButton);
    QVERIFY(form->RadioButton2.checked());
    QVERIFY(!form->RadioButton1.checked());
    QVERIFY(!widgetOf<QRadioButton>(form->RadioButton1)->isChecked());
    QCOMPARE(clicks, 1);
    QTest::mouseClick(view->widget(form->RadioButton2), Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  void disabledButtonsTakeNoClicks() {
    int clicks = 0;
    form->speichernBtn.OnClick = [&] { ++clicks; };
    QTest::mouseClick(view->widget(form->speichernBtn), Qt::LeftButton);
    QCOMPARE(clicks, 0);
    form->speichernBtn.setEnabled(true);
    QTest::mouseClick(view->widget(form->speichernBtn), Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  void altHClicksTheHelpButton() {
    view->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view->window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    // The access key clicks the button the way a click looks: pressed, then released a moment later.
    QTRY_VERIFY(hilfe->visible());
  }

  void closingRunsTheCloseQueryOnce() {
    int queries = 0;
    form->OnCloseQuery = [&](bool& canClose) {
      ++queries;
      canClose = false;
    };
    QTest::mouseClick(view->widget(form->endeBtn), Qt::LeftButton);
    view->window()->close();
    QCOMPARE(queries, 2);
    QVERIFY(!form->closed());
    QVERIFY(view->window()->isVisible());
  }

  void logoClickOpensTheHomePage() {
    QTest::mouseClick(view->widget(form->Image1), Qt::LeftButton);
    QCOMPARE(platform->openedAddresses.size(), std::size_t{1});
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
