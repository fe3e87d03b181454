// Key presses reach the model first: characters, Backspace and the clipboard shortcuts as the model's keys.
#include "qt/model_line_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "qt/qt_text.h"

ModelLineEdit::ModelLineEdit(QWidget* parent) : QLineEdit(parent) {
  // Drops would bypass the model's limits; pasting goes through the context menu or Ctrl+V.
  setAcceptDrops(false);
  setDragEnabled(false);
  // Edits the toolkit makes itself (Delete, undo, cut from the menu) are handed to the model as they are.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    const auto bytes = fromQString(text);
    if (bytes) target_.editText(*bytes, static_cast<std::size_t>(cursorPosition()));
    target_.refresh();
  });
}

void ModelLineEdit::showModelText(const QString& text, std::size_t selectionStart, std::size_t selectionLength) {
  if (this->text() != text) setText(text);
  if (selectionLength > 0) {
    setSelection(static_cast<int>(selectionStart), static_cast<int>(selectionLength));
  } else {
    setCursorPosition(static_cast<int>(selectionStart));
  }
}

void ModelLineEdit::syncSelection() {
  if (hasSelectedText()) {
    target_.select(static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectedText().size()));
  } else {
    target_.select(static_cast<std::size_t>(cursorPosition()), 0);
  }
}

void ModelLineEdit::keyPressEvent(QKeyEvent* event) {
  char key = 0;
  if (event->matches(QKeySequence::Copy)) {
    key = 3;
  } else if (event->matches(QKeySequence::Paste)) {
    key = 22;
  } else if (event->matches(QKeySequence::Cut)) {
    key = 24;
  } else if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
    key = 8;
  } else if (!event->text().isEmpty() && event->text().at(0).unicode() >= 0x20 &&
             event->text().at(0).unicode() != 0x7F &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    const auto bytes = fromQString(event->text().left(1));
    event->accept();
    if (!bytes) return;  // a character Windows-1252 cannot hold is refused
    key = (*bytes)[0];
  } else {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  syncSelection();
  target_.typeChar(key);
  target_.refresh();
}

void ModelLineEdit::pasteClipboard() {
  const auto bytes = fromQString(QGuiApplication::clipboard()->text());
  if (!bytes) return;  // refused whole, as typing it would be
  syncSelection();
  target_.paste(*bytes);
  target_.refresh();
}

void ModelLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (QAction* paste = menu->findChild<QAction*>("edit-paste")) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, &ModelLineEdit::pasteClipboard);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}
