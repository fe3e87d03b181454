// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control of the main window has a name, no two fields share one,
// buttons are called by their captions and hints become descriptions; the notation buttons are radio
// buttons of a named group; the pictures can be pressed.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <map>
#include <set>

#include "qt/qt_text.h"
#include "support/shown_window.h"

namespace {

// The model control a widget stands for: its own, or that of the combo box it is the edit part of.
const Control* controlOf(const WindowView& view, const QObject* object) {
  for (const QObject* o = object; o != nullptr; o = o->parent()) {
    if (!o->isWidgetType()) continue;
    if (const Control* control = view.control(static_cast<const QWidget*>(o))) return control;
    if (!qobject_cast<const QComboBox*>(o->parent())) return nullptr;
  }
  return nullptr;
}

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
  if (node == nullptr) return;
  visit(node);
  for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), visit);
}

QString nameOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

}  // namespace

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  // The hidden coordinate panels count too: switching the notation brings them to the listener.
  void everyControlHasANameAndNoTwoFieldsShareOne() {
    ShownWindow window;
    std::set<const Control*> heard;
    std::map<QString, const Control*> fields;
    walk(QAccessible::queryAccessibleInterface(window.view.window()), [&](QAccessibleInterface* node) {
      const Control* control = controlOf(window.view, node->object());
      // Qt's own parts of a control (scroll bars, a drop-down list) are Qt's to name.
      if (control == nullptr) return;
      const QString name = node->text(QAccessible::Name);
      QVERIFY2(!name.trimmed().isEmpty(), control->name().c_str());
      heard.insert(control);
      const QAccessible::Role role = node->role();
      if (role != QAccessible::EditableText && role != QAccessible::ComboBox) return;
      // Qt's fallback, the caption of the group box around, tells no field from its neighbours.
      if (const auto* group = dynamic_cast<const GroupBox*>(control->parent())) {
        QVERIFY2(name.trimmed() != toQString(group->caption()).trimmed(), control->name().c_str());
      }
      const auto [at, fresh] = fields.emplace(name, control);
      QVERIFY2(fresh || at->second == control, qPrintable(name + " names " + QString::fromStdString(control->name()) +
                                                          " and " + QString::fromStdString(at->second->name())));
    });
    // Every control of the window was reached, the hidden line list included.
    std::size_t controls = 0;
    for (Control* control : window.form.children()) {
      ++controls;
      if (const auto* container = dynamic_cast<const Container*>(control)) controls += container->children().size();
    }
    QCOMPARE(heard.size(), controls);
    QCOMPARE(fields.size(), std::size_t{26});  // 18 text fields, 7 combo boxes, the line list
  }

  void fieldsAreCalledByLabelAndPart_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("category") << "KategorieEd"
                              << "Kategorie";
    QTest::newRow("object selector") << "ObjektCB"
                                     << "Objekt";
    QTest::newRow("decimal longitude") << "LGEd" << QString::fromUtf8("Längengrad");
    QTest::newRow("its hemisphere") << "laengeCB" << QString::fromUtf8("Hemisphäre Länge");
    QTest::newRow("degrees") << "lgGrdEd" << QString::fromUtf8("Längengrad, Grad");
    QTest::newRow("minutes") << "lgMinEd" << QString::fromUtf8("Längengrad, Minuten");
    QTest::newRow("seconds") << "brSecEd"
                             << "Breitengrad, Sekunden";
    QTest::newRow("decimal minutes") << "br1MinEd"
                                     << "Breitengrad, Dezimalminuten";
    QTest::newRow("street") << "StrasseEd"
                            << "Strasse";
    QTest::newRow("house number") << "NrEd"
                                  << "Hausnummer";
    QTest::newRow("postcode") << "PLZEd"
                              << "Postleitzahl";
    QTest::newRow("symbol square") << "symbol"
                                   << "Kategorie-Symbol";
    QTest::newRow("logo") << "Image1" << QString::fromUtf8("Logo, öffnet die Homepage");
    QTest::newRow("help button, caption without its access key mark") << "BitBtn1"
                                                                      << "Hilfe";
    QTest::newRow("a button keeps its caption") << "ladenBtn" << QString::fromUtf8("Öffnen");
    QTest::newRow("a notation button its notation in words") << "RadioButton2"
                                                             << "Grad, Minuten, Sekunden";
  }

  void fieldsAreCalledByLabelAndPart() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    ShownWindow window;
    QWidget* widget = window.view.widget(*window.form.findControl(control.toStdString()));
    QCOMPARE(nameOf(widget), name);
    // The combo box's edit part, where the caret stands, is the same field.
    if (auto* box = qobject_cast<QComboBox*>(widget)) QCOMPARE(nameOf(box->lineEdit()), name);
  }

  void hintsAreDescriptionsAndTheTextIsAComboBoxsValue() {
    ShownWindow window;
    for (const Control* control :
         {static_cast<const Control*>(&window.form.einfuegenBtn), static_cast<const Control*>(&window.form.symbol),
          static_cast<const Control*>(&window.form.Image1)}) {
      const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window.view.widget(*control));
      QCOMPARE(node->text(QAccessible::Description), toQString(control->hint()));
    }
    window.form.laengeCB.setItemIndex(1);
    QAccessibleInterface* hemisphere = QAccessible::queryAccessibleInterface(window.view.widget(window.form.laengeCB));
    QCOMPARE(hemisphere->text(QAccessible::Value), QString("W"));
    QCOMPARE(hemisphere->text(QAccessible::Name), QString::fromUtf8("Hemisphäre Länge"));
    QCOMPARE(hemisphere->childCount(), 2);
    QCOMPARE(hemisphere->child(1)->role(), QAccessible::EditableText);
  }

  // Each panel's three notation buttons: radio buttons in the group "Koordinatenformat", called by the
  // notation in words, their captions told as descriptions; checked as the model has them.
  void notationButtonsAreRadioButtonsOfANamedGroup() {
    ShownWindow window;
    TForm1& f = window.form;
    const struct {
      RadioButton* buttons[3];
      const char* name;
    } notations[] = {
        {{&f.RadioButton1, &f.RadioButton3, &f.RadioButton5}, "Dezimalgrad"},
        {{&f.RadioButton2, &f.RadioButton4, &f.RadioButton6}, "Grad, Minuten, Sekunden"},
        {{&f.RadioButton7, &f.RadioButton8, &f.RadioButton9}, "Grad, Dezimalminuten"},
    };
    for (const auto& notation : notations) {
      for (RadioButton* button : notation.buttons) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window.view.widget(*button));
        QCOMPARE(node->role(), QAccessible::RadioButton);
        QCOMPARE(node->text(QAccessible::Name), QString::fromUtf8(notation.name));
        QCOMPARE(node->text(QAccessible::Description), toQString(button->caption()));
        QCOMPARE(node->state().checked, button->checked());
        QAccessibleInterface* group = node->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString("Koordinatenformat"));
        QCOMPARE(group->parent()->object(), window.view.widget(*button->parent()));
      }
    }
    // Its action is the click the model takes: the notation switches.
    QAccessibleInterface* dms = QAccessible::queryAccessibleInterface(window.view.widget(f.RadioButton2));
    QVERIFY(dms->actionInterface() != nullptr);
    dms->actionInterface()->doAction(dms->actionInterface()->actionNames().first());
    QTRY_VERIFY(f.Standort2GB.visible());
    QVERIFY(f.RadioButton4.checked());
  }

  // The symbol and the logo offer their click as "press": a screen reader's user can choose a symbol
  // (the picture dialog opens, here answered by cancelling) and open the home page.
  void theSymbolAndTheLogoOfferTheirClickAsPress() {
    ShownWindow window;
    QAccessibleInterface* symbol = QAccessible::queryAccessibleInterface(window.view.widget(window.form.symbol));
    QVERIFY(symbol->actionInterface() != nullptr);
    QVERIFY(!symbol->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    window.form.KategorieEd.typeText("Museen");  // the symbol square takes clicks from here on
    QVERIFY(symbol->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    window.platform.answerNextDialog(std::nullopt);
    symbol->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(window.platform.dialogCalls.size(), std::size_t{1});
    QCOMPARE(window.platform.dialogCalls[0].kind, FileDialog::Kind::OpenPicture);
    QCOMPARE(symbol->text(QAccessible::Name), QString("Kategorie-Symbol"));

    QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(window.view.widget(window.form.Image1));
    logo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(window.platform.openedAddresses, std::vector<std::string>{PINWERK_HOME_PAGE});
  }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
