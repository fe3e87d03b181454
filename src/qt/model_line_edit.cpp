// SPDX-License-Identifier: GPL-3.0-or-later
// Every edit reaches the model first: typed characters with their key press, pastes as pastes, the rest as
// the deletion or paste it amounts to.
#include "qt/model_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/keys.h"
#include "qt/qt_text.h"

ModelLineEdit::ModelLineEdit(QWidget* parent) : QLineEdit(parent) {
  // Drops would bypass the model's limits; pasting goes through the context menu or the paste keys.
  setAcceptDrops(false);
  setDragEnabled(false);
  // Edits the toolkit makes itself (Delete, undo, cut from the menu) reach the model as the deletion or
  // paste they amount to; whatever the model does not take is put back.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (const auto bytes = fromQString(text)) target_.editText(*bytes);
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

namespace {

bool isPrintable(QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F; }

// The shortcuts that produce a control character, which the model receives as a key press. Ctrl+Shift+Z
// redoes, as on the desktop around, and arrives as Ctrl+Y does.
char controlCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))) return 0;
  switch (event.key()) {
    case Qt::Key_C:
      return keys::kCopy;
    case Qt::Key_V:
      return keys::kPaste;
    case Qt::Key_X:
      return keys::kCut;
    case Qt::Key_Y:
      return keys::kRedo;
    case Qt::Key_Z:
      return modifiers & Qt::ShiftModifier ? keys::kRedo : keys::kUndo;
    default:
      return 0;
  }
}

// An entry of the standard menu, told by the caption Qt gave it (before the shortcut that follows a tab): the
// toolkit gives the menu's actions no names.
QAction* entryCaptioned(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text().section('\t', 0, 0) == caption) return action;
  }
  return nullptr;
}

}  // namespace

void ModelLineEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (const char key = controlCharacter(*event)) {
    event->accept();
    syncSelection();
    target_.typeChar(key);
    target_.refresh();
  } else if (event->matches(QKeySequence::Paste)) {
    // Shift+Insert and the paste key produce no character: they paste as the context menu does.
    event->accept();
    pasteText(QGuiApplication::clipboard()->text());
  } else if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
    // The other key for the context menu, beside the Menu key, which the toolkit turns into one itself.
    event->accept();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, cursorRect().center(), mapToGlobal(cursorRect().center()));
    contextMenuEvent(&menuEvent);
  } else if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
    event->accept();
    syncSelection();
    target_.typeChar(keys::kBackspace);
    target_.refresh();
  } else if (!text.isEmpty() && isPrintable(text.at(0)) && !(modifiers & Qt::ControlModifier)) {
    event->accept();
    // Alt and Super with a letter type nothing; the access keys have had their turn before this.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return;
    typeCharacters(text);
  } else {
    QLineEdit::keyPressEvent(event);
  }
}

void ModelLineEdit::typeCharacters(const QString& text) {
  syncSelection();
  for (const QChar c : text) {
    if (!isPrintable(c)) continue;
    // A character Windows-1252 cannot hold is refused, as a key that types nothing.
    if (const auto byte = fromQString(QString(c))) target_.typeChar((*byte)[0]);
  }
  target_.refresh();
}

void ModelLineEdit::pasteText(const QString& text) {
  // The model decides: it refuses whole what Windows-1252 cannot hold, after a coordinate field has read
  // the position in it.
  syncSelection();
  target_.paste(text.toStdString());
  target_.refresh();
}

void ModelLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // What an input method, a dead key or a compose sequence commits is typed, character by character; the
  // text still being composed is only shown by the toolkit and is not part of the field's text.
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&composing);
  if (!event->commitString().isEmpty()) typeCharacters(event->commitString());
  event->accept();
}

void ModelLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  // The middle button pastes the X selection at the caret its press has placed: a paste like any other.
  event->accept();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return;
  deselect();
  pasteText(clipboard->text(QClipboard::Selection));
}

void ModelLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's paste pastes as the paste keys do, so the model sees the clipboard's text as it is; the
  // toolkit's own paste would reach it only as an edit, after the characters Windows-1252 cannot hold
  // had refused it. The menu's other edits arrive as the toolkit's edits.
  if (QAction* paste = entryCaptioned(*menu, QLineEdit::tr("&Paste"))) {
    disconnect(paste, &QAction::triggered, this, nullptr);
    connect(paste, &QAction::triggered, this, [this] { pasteText(QGuiApplication::clipboard()->text()); });
  }
  // Undo and redo are the model's: the toolkit's own history forgets every text the model shows.
  const auto takeOver = [this, menu](const QString& caption, const std::function<void()>& step, bool possible) {
    QAction* action = entryCaptioned(*menu, caption);
    if (action == nullptr) return;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    action->setEnabled(possible);
    connect(action, &QAction::triggered, this, [this, step] {
      step();
      target_.refresh();
    });
  };
  takeOver(QLineEdit::tr("&Undo"), target_.undo, target_.canUndo());
  takeOver(QLineEdit::tr("&Redo"), target_.redo, target_.canRedo());
  if (target_.addMenuEntries) target_.addMenuEntries(*menu);
  menu->popup(event->globalPos());
}
