// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible side of a named combo box: its name, its text as value, its list and edit part as children.
#include "qt/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    // Without a name of its own, the text, as Qt has it.
    if (kind == QAccessible::Name && !box()->accessibleName().isEmpty()) return box()->accessibleName();
    if (kind == QAccessible::Name || kind == QAccessible::Value) return box()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.editable = box()->isEditable();
    return state;
  }

  // The drop-down list, and the edit part where there is one.
  int childCount() const override { return box()->lineEdit() != nullptr ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->lineEdit() != nullptr) return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == box()->view()) return 0;
    if (child->object() == box()->lineEdit()) return 1;
    return -1;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) box()->showPopup();
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Every plain combo box, since Qt asks for its accessible side before the name is given; kinds derived
// from it (in Qt's own dialogs) keep theirs.
QAccessibleInterface* namedComboBoxes(const QString&, QObject* object) {
  if (object == nullptr || object->metaObject() != &QComboBox::staticMetaObject) return nullptr;
  return new AccessibleComboBox(static_cast<QComboBox*>(object));
}

}  // namespace

void installAccessibleComboBoxes() {
  static const bool installed = [] {
    QAccessible::installFactory(namedComboBoxes);
    return true;
  }();
  (void)installed;
}
