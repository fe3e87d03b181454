// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible sides of the model's radio buttons, of their groups and of the pictures.
#include "qt/accessible_controls.h"

#include <QAccessibleWidget>
#include <QRadioButton>
#include <QTimer>

#include "qt/picture_widget.h"
#include "qt/radio_group.h"

namespace {

// A screen reader waits for the answer to its action; the click may open a dialog or a message box that
// waits for the user, so it runs once the answer has gone.
template <typename Widget>
void clickSoon(Widget* widget) {
  QTimer::singleShot(0, widget, [widget] { widget->click(); });
}

class AccessibleRadioButton : public QAccessibleWidget {
 public:
  explicit AccessibleRadioButton(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && button()->accessibleName().isEmpty()) {
      return QString(button()->text()).remove('&');
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }

  // The click, which the model takes; toggling by itself would pass it by.
  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      if (button()->isEnabled()) clickSoon(button());
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(PictureWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (widget()->isEnabled()) clickSoon(static_cast<PictureWidget*>(widget()));
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* controls(const QString&, QObject* object) {
  if (object == nullptr) return nullptr;
  if (object->metaObject() == &QRadioButton::staticMetaObject) {
    return new AccessibleRadioButton(static_cast<QRadioButton*>(object));
  }
  if (auto* group = dynamic_cast<RadioGroup*>(object)) return new QAccessibleWidget(group, QAccessible::Grouping);
  if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new AccessiblePicture(picture);
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(controls);
    return true;
  }();
  (void)installed;
}
