// A line edit whose typed characters go through the window model before they reach the text.
#pragma once

#include <QLineEdit>
#include <cstddef>
#include <functional>
#include <string>

// What a line edit does to its model control; text fields and combo boxes supply their own.
struct LineEditTarget {
  std::function<void(std::size_t start, std::size_t length)> select;
  std::function<void(char key)> typeChar;
  std::function<void(const std::string& text)> paste;
  std::function<void(std::string text, std::size_t caret)> editText;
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
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void syncSelection();
  void pasteClipboard();

  LineEditTarget target_;
};
