// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit whose every edit goes through the window model: typed characters, pastes and the toolkit's own.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <cstddef>
#include <functional>
#include <string>

// What a line edit does to its model control; text fields and combo boxes supply their own.
struct LineEditTarget {
  std::function<void(std::size_t start, std::size_t length)> select;
  std::function<void(char key)> typeChar;
  std::function<void(const std::string& utf8)> paste;
  std::function<void(const std::string& text)> editText;
  // The context menu's undo and redo, kept by the model, and whether each has a step to take.
  std::function<void()> undo;
  std::function<void()> redo;
  std::function<bool()> canUndo;
  std::function<bool()> canRedo;
  // Adds the entries of the window's own below the edit entries of the context menu; may be empty.
  std::function<void(QMenu& menu)> addMenuEntries;
  // The model's text and selection, to put back where the toolkit changed more than the model allows.
  std::function<void()> refresh;
};

class ModelLineEdit : public QLineEdit {
 public:
  explicit ModelLineEdit(QWidget* parent);
  void setTarget(LineEditTarget target) { target_ = std::move(target); }

  // Shows the model's text and selection; the program's text is never cut.
  void showModelText(const QString& text, std::size_t selectionStart, std::size_t selectionLength);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void syncSelection();
  void typeCharacters(const QString& text);
  void pasteText(const QString& text);

  LineEditTarget target_;
};
