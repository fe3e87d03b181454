// SPDX-License-Identifier: GPL-3.0-or-later
// Building the widgets of a model window and keeping them in step with the model.
#include "qt/window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <vector>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/form.h"
#include "controls/multi_line_text.h"
#include "controls/popup_menu.h"
#include "controls/text_field.h"
#include "qt/accessible_combo_box.h"
#include "qt/accessible_controls.h"
#include "qt/item_list_model.h"
#include "qt/model_line_edit.h"
#include "qt/picture_widget.h"
#include "qt/qt_looks.h"
#include "qt/qt_text.h"
#include "qt/radio_group.h"
#include "qt/uniform_list_view.h"

namespace {

// The top-level window: closing it asks the model, which decides.
class ModelWindow : public QWidget {
 public:
  explicit ModelWindow(Form& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    form_.close();
  }

  // A resizable window's size counts its title bar and border. A window manager adds them some time after
  // the window is shown, and the window learns of them by the move that follows; without one there are none.
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    fitOuterSize();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    fitOuterSize();
  }

 private:
  void fitOuterSize() {
    if (form_.isMainWindow() || outerSizeSet_ || windowHandle() == nullptr) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;
    outerSizeSet_ = true;
    resize(form_.bounds().width - frame.left() - frame.right(), form_.bounds().height - frame.top() - frame.bottom());
  }

  Form& form_;
  bool outerSizeSet_ = false;
};

// A combo box that turns the wheel into a pick only while it has the focus, as the native control does;
// the wheel does not give it the focus either.
class ModelComboBox : public QComboBox {
 public:
  explicit ModelComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (hasFocus()) {
      QComboBox::wheelEvent(event);
    } else {
      event->ignore();
    }
  }
};

// A text block of the help window: Tab and Ctrl+Tab move the focus on, and Alt or Super with a letter
// types nothing.
class TextBlockEdit : public QPlainTextEdit {
 public:
  explicit TextBlockEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
      focusNextPrevChild(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    } else if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) && !event->text().isEmpty() &&
               event->text().at(0).isPrint()) {
      event->accept();
    } else {
      QPlainTextEdit::keyPressEvent(event);
    }
  }
};

// A radio button whose checked state is the model's: a click asks the model to check it.
class ModelRadioButton : public QRadioButton {
 public:
  ModelRadioButton(QWidget* parent, RadioButton& model) : QRadioButton(parent), model_(model) {
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this] { model_.userCheck(); });
  }

 protected:
  void nextCheckState() override {}
  // The arrow keys step to the model's neighbour. The model gives it the focus before its click runs,
  // so that where the click hides the group (the notation switch), the focus moves on as the toolkit
  // moves it from a hidden widget.
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
      QRadioButton::keyPressEvent(event);
      return;
    }
    model_.userStep(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
  }

 private:
  RadioButton& model_;
};

QString qtCaption(const std::string& caption) { return toQString(caption); }

void bindCommon(Control& control, QWidget* widget) {
  widget->setGeometry(control.bounds().left, control.bounds().top, control.bounds().width, control.bounds().height);
  widget->setVisible(control.visible());
  if (!control.hint().empty()) {
    widget->setToolTip(toQString(control.hint()));
    widget->setAccessibleDescription(toQString(control.hint()));
  }
  if (!control.accessibleName().empty()) {
    widget->setAccessibleName(toQString(control.accessibleName()));
    // A combo box's edit part is the same field.
    if (auto* box = qobject_cast<QComboBox*>(widget); box != nullptr && box->lineEdit() != nullptr) {
      box->lineEdit()->setAccessibleName(toQString(control.accessibleName()));
    }
  }
  if (control.handCursor()) widget->setCursor(Qt::PointingHandCursor);
  applyLooks(control, widget);
}

void followCommon(Control& control, QWidget* widget, Change change) {
  switch (change) {
    case Change::Enabled:
      widget->setEnabled(control.enabled());
      break;
    case Change::Visible:
      widget->setVisible(control.visible());
      break;
    case Change::Focus:
      widget->setFocus(Qt::OtherFocusReason);
      break;
    default:
      break;
  }
}

// The model's entries of a context menu, as the window left them visible after preparing the menu;
// whether there were any.
bool addModelEntries(PopupMenu& menu, QMenu& popup, QWidget* owner) {
  menu.popUp();
  const std::vector<MenuItem*> items = menu.visibleItems();
  for (MenuItem* item : items) {
    QAction* action = popup.addAction(toQString(item->caption()));
    QObject::connect(action, &QAction::triggered, owner, [&menu, item] { menu.choose(*item); });
  }
  return !items.empty();
}

template <typename Model>
LineEditTarget lineEditTarget(Model& model, ModelLineEdit* edit) {
  return {
      [&model](std::size_t start, std::size_t length) { model.select(start, length); },
      [&model](char key) { model.typeChar(key); },
      [&model](const std::string& utf8) { model.pasteUtf8(utf8); },
      [&model](const std::string& text) { model.editText(text); },
      [&model] { model.undo(); },
      [&model] { model.redo(); },
      [&model] { return model.canUndo(); },
      [&model] { return model.canRedo(); },
      {},
      [&model, edit] { edit->showModelText(toQString(model.text()), model.selectionStart(), model.selectionLength()); },
  };
}

QWidget* makeTextField(TextField& field, QWidget* parent) {
  auto* edit = new ModelLineEdit(parent);
  LineEditTarget target = lineEditTarget(field, edit);
  // A field with a menu of the window's shows its entries below the edit entries, so that the keyboard's
  // menu keys reach them too.
  if (PopupMenu* menu = field.popupMenu()) {
    target.addMenuEntries = [menu, edit](QMenu& popup) {
      QAction* separator = popup.addSeparator();
      if (!addModelEntries(*menu, popup, edit)) popup.removeAction(separator);
    };
  }
  edit->setTarget(target);
  target.refresh();
  field.setObserver([&field, edit, refresh = target.refresh](Change change) {
    if (change == Change::Text || change == Change::Selection) refresh();
    followCommon(field, edit, change);
  });
  return edit;
}

QWidget* makeComboBox(ComboBox& combo, QWidget* parent) {
  auto* box = new ModelComboBox(parent);
  auto* edit = new ModelLineEdit(box);
  box->setLineEdit(edit);
  // When the focus leaves the line edit, or Enter is pressed in it, the combo box would look for an entry
  // with its text and pick it: typing a name never picks an entry.
  QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setDuplicatesEnabled(true);
  // Measuring a million entries to size the field would take seconds; the field has a fixed size.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setView(new UniformListView(box));
  auto* entries = new ItemListModel(combo.items(), box);
  box->setModel(entries);
  box->setMaxVisibleItems(8);

  const LineEditTarget target = lineEditTarget(combo, edit);
  edit->setTarget(target);
  // The model's selection and text, shown without raising anything back.
  auto show = [&combo, box, refresh = target.refresh] {
    const QSignalBlocker blocker(box);
    if (box->currentIndex() != combo.itemIndex()) box->setCurrentIndex(combo.itemIndex());
    refresh();
  };
  show();
  combo.setItemsObserver([entries, show](ItemsChange change) {
    entries->follow(change);
    show();
  });
  combo.setObserver([&combo, box, show](Change change) {
    if (change == Change::Text || change == Change::Selection || change == Change::ItemIndex) show();
    followCommon(combo, box, change);
  });
  QObject::connect(box, &QComboBox::activated, box, [&combo, show](int index) {
    combo.pick(index);
    show();
  });
  return box;
}

QWidget* makeRadioButton(RadioButton& radio, QWidget* parent) {
  auto* button = new ModelRadioButton(parent, radio);
  button->setText(qtCaption(radio.caption()));
  // Called by a name of its own, it keeps its caption as what it says more.
  if (!radio.accessibleName().empty()) button->setAccessibleDescription(qtCaption(radio.caption()));
  auto follow = [&radio, button] {
    button->setChecked(radio.checked());
    button->setFocusPolicy(radio.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  follow();
  radio.setObserver([&radio, button, follow](Change change) {
    if (change == Change::Checked) follow();
    followCommon(radio, button, change);
  });
  return button;
}

QWidget* makeButton(Button& model, QWidget* parent) {
  auto* button = new QPushButton(qtCaption(model.caption()), parent);
  const QIcon glyph = glyphIcon(model.glyph());
  button->setIcon(glyph);
  // Each glyph is drawn at the size its button shows it.
  button->setIconSize(glyph.availableSizes().value(0, QSize(16, 16)));
  // Enter clicks the focused button, as Space does.
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, button, [&model] { model.click(); });
  model.setObserver([&model, button](Change change) { followCommon(model, button, change); });
  return button;
}

// A text block shows its lines once; what the user types into it stays in the widget only.
QWidget* makeTextBlock(MultiLineText& block, QWidget* parent) {
  auto* edit = block.textBlock() ? new TextBlockEdit(parent) : new QPlainTextEdit(parent);
  QStringList lines;
  for (int k = 0; k < block.lines().count(); ++k) lines << toQString(block.lines().line(k));
  edit->setPlainText(lines.join('\n'));
  if (block.textBlock()) {
    edit->setFrameStyle(QFrame::NoFrame);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(0);
  } else {
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  block.setObserver([&block, edit](Change change) { followCommon(block, edit, change); });
  return edit;
}

QWidget* makePicture(Picture& picture, QWidget* parent) {
  auto* widget = new PictureWidget(parent, picture);
  picture.setObserver([&picture, widget](Change change) {
    if (change == Change::Picture) widget->update();
    followCommon(picture, widget, change);
  });
  return widget;
}

QWidget* makeLabel(Label& label, QWidget* parent) {
  auto* widget = new QLabel(qtCaption(label.caption()), parent);
  label.setObserver([&label, widget](Change change) { followCommon(label, widget, change); });
  return widget;
}

QWidget* makeGroupBox(GroupBox& group, QWidget* parent) {
  auto* box = new QGroupBox(qtCaption(group.caption()), parent);
  group.setObserver([&group, box](Change change) { followCommon(group, box, change); });
  return box;
}

QWidget* makePanel(Panel& panel, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  panel.setObserver([&panel, frame](Change change) { followCommon(panel, frame, change); });
  return frame;
}

// A right click on the control, or on a child that has no menu of its own, asks the model for the
// menu; it shows the entries the window left visible, and none at all when it left none.
void attachPopupMenu(PopupMenu& menu, QWidget* widget) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [&menu, widget](const QPoint& at) {
    auto* popup = new QMenu(widget);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    if (addModelEntries(menu, *popup, widget)) {
      popup->popup(widget->mapToGlobal(at));
    } else {
      delete popup;
    }
  });
}

}  // namespace

WindowView::WindowView(Form& form) : form_(form), window_(new ModelWindow(form)) {
  installAccessibleComboBoxes();
  installAccessibleControls();
  applyLooks(form, window_);
  window_->setWindowTitle(toQString(form.caption()));
  window_->setWindowIcon(programIcon());
  const Bounds bounds = form.bounds();
  if (form.isMainWindow()) {
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window_->setFixedSize(bounds.width, bounds.height);
    // Where no window manager offers Alt+F4, the window offers it itself.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window_);
    QObject::connect(altF4, &QShortcut::activated, window_, [&form] { form.close(); });
    for (std::size_t i = 0; i < form.shortcuts().size(); ++i) {
      const QKeySequence keys =
          QKeySequence::fromString(toQString(form.shortcuts()[i].keys), QKeySequence::PortableText);
      auto* shortcut = new QShortcut(keys, window_);
      QObject::connect(shortcut, &QShortcut::activated, window_, [&form, i] { form.pressShortcut(i); });
    }
  } else {
    window_->resize(bounds.width, bounds.height);
  }
  window_->move(bounds.left, bounds.top);
  if (form.scrollsPage()) {
    buildScrollingPage();
  } else {
    for (Control* child : form.children()) build(*child, window_);
  }
  setTabOrder();
  form.setObserver([this](Change change) {
    switch (change) {
      case Change::Closed:
        // The program ends here, help window shown or not; quit() would ask every window to close again.
        window_->hide();
        QCoreApplication::exit(0);
        break;
      case Change::Shown: {
        window_->show();
        window_->raise();
        window_->activateWindow();
        // The first time, the focus goes to the first control of the tab order; later to the one that had it.
        QWidget* focus = window_->focusWidget() != nullptr ? window_->focusWidget() : firstInTabOrder_;
        if (focus != nullptr) focus->setFocus(Qt::ActiveWindowFocusReason);
        break;
      }
      case Change::Visible:
        window_->setVisible(form_.visible());
        break;
      default:
        break;
    }
  });
  QObject::connect(qApp, &QApplication::focusChanged, window_, [this](QWidget*, QWidget* now) {
    // A combo box's line edit stands for the combo box.
    for (QWidget* widget = now; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
      if (Control* found = control(widget)) {
        form_.userFocus(*found);
        return;
      }
    }
  });
}

// The window's controls on a page as large as they reach, in a scroll area filling the window.
void WindowView::buildScrollingPage() {
  auto* scroll = new QScrollArea(window_);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  scroll->setFrameStyle(QFrame::NoFrame);
  // The page's controls take the focus, not the area around them; Tab scrolls the one it reaches into
  // sight. Showing the window again keeps the scroll position.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* page = new QWidget;
  page->setPalette(window_->palette());
  page->setAutoFillBackground(true);
  for (Control* child : form_.children()) build(*child, page);
  page->setFixedSize(page->childrenRect().right() + 1, page->childrenRect().bottom() + 1);
  scroll->setWidget(page);
}

WindowView::~WindowView() {
  form_.setObserver({});
  delete window_;
}

QWidget* WindowView::widget(const Control& control) const {
  const auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

Control* WindowView::control(const QWidget* widget) const {
  const auto found = controls_.find(widget);
  return found == controls_.end() ? nullptr : found->second;
}

void WindowView::build(Control& control, QWidget* parent) {
  QWidget* widget = makeWidget(control, parent);
  if (widget == nullptr) return;
  bindCommon(control, widget);
  // A text field adds the menu to its own edit menu.
  if (PopupMenu* menu = control.popupMenu(); menu != nullptr && control.kind() != ControlKind::TextField) {
    attachPopupMenu(*menu, widget);
  }
  widgets_[&control] = widget;
  controls_[widget] = &control;
  if (auto* container = dynamic_cast<Container*>(&control)) {
    QWidget* group = radioGroup(*container, widget);
    for (Control* child : container->children()) {
      build(*child, group != nullptr && child->kind() == ControlKind::RadioButton ? group : widget);
    }
  }
  // Within its group, a radio button stands where it stands within the container.
  if (auto* group = dynamic_cast<RadioGroup*>(parent)) widget->move(widget->pos() - group->pos());
  // Last: a widget made inside a disabled one tells the accessibility layer so while it is half made,
  // and keeps the accessible side of a plain widget from then on.
  widget->setEnabled(control.enabled());
  if (control.kind() == ControlKind::Label) widget->adjustSize();
}

// The group a container's radio buttons stand in, where the model names one: over the place they take.
QWidget* WindowView::radioGroup(const Container& container, QWidget* widget) {
  if (container.radioGroupName().empty()) return nullptr;
  QRect place;
  for (const Control* child : container.children()) {
    if (child->kind() != ControlKind::RadioButton) continue;
    const Bounds b = child->bounds();
    place |= QRect(b.left, b.top, b.width, b.height);
  }
  return place.isEmpty() ? nullptr : new RadioGroup(widget, toQString(container.radioGroupName()), place);
}

QWidget* WindowView::makeWidget(Control& control, QWidget* parent) {
  switch (control.kind()) {
    case ControlKind::TextField:
      return makeTextField(static_cast<TextField&>(control), parent);
    case ControlKind::ComboBox:
      return makeComboBox(static_cast<ComboBox&>(control), parent);
    case ControlKind::RadioButton:
      return makeRadioButton(static_cast<RadioButton&>(control), parent);
    case ControlKind::Button:
      return makeButton(static_cast<Button&>(control), parent);
    case ControlKind::Picture:
      return makePicture(static_cast<Picture&>(control), parent);
    case ControlKind::Label:
      return makeLabel(static_cast<Label&>(control), parent);
    case ControlKind::GroupBox:
      return makeGroupBox(static_cast<GroupBox&>(control), parent);
    case ControlKind::Panel:
      return makePanel(static_cast<Panel&>(control), parent);
    case ControlKind::MultiLineText:
      return makeTextBlock(static_cast<MultiLineText&>(control), parent);
    case ControlKind::Form:
      return nullptr;
  }
  return nullptr;
}

void WindowView::setTabOrder() {
  QWidget* previous = nullptr;
  for (const Control* control : form_.tabOrderOfControls()) {
    QWidget* current = widget(*control);
    if (current == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, current);
    if (firstInTabOrder_ == nullptr) firstInTabOrder_ = current;
    previous = current;
  }
}
