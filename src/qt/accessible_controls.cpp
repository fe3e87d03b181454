// The accessible sides of the model's radio buttons, of their groups and of the pictures.
#include "qt/accessible_controls.h"

#include <QAccessibleWidget>
#include <QRadioButton>

#include "qt/picture_widget.h"
#include "qt/radio_group.h"

namespace {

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
      if (button()->isEnabled()) button()->click();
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
      if (widget()->isEnabled()) static_cast<PictureWidget*>(widget())->click();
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
