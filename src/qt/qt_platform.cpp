// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's dialogs, message boxes, desktop services and clipboard behind the platform interface.
#include "qt/qt_platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "controls/file_dialog.h"
#include "qt/file_dialogs.h"
#include "qt/long_work.h"
#include "qt/qt_text.h"

// Hands the platform calls on to Qt, turning the program's byte strings into QString on the way in
// and results back on the way out. Dialogs, boxes and long work all take owner_ as their window;
// until it is set they get a null parent. The message boxes run in exec(), so a call returns only
// once the user has closed the box, while other events go on being handled.
std::optional<ChosenFile> QtPlatform::runFileDialog(const FileDialog& dialog) {
  std::size_t filter = 0;
  const QString chosen = runQtFileDialog(owner_, dialog, &filter);
  // An empty path means no file was chosen; the filter's index is handed on only together with a
  // path.
  if (chosen.isEmpty()) return std::nullopt;
  return ChosenFile{fromQtPath(chosen), filter};
}

void QtPlatform::showFailure(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok, owner_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void QtPlatform::showMessage(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Information, toQString(title), toQString(text), QMessageBox::Ok, owner_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

bool QtPlatform::askYesNo(const std::string& title, const std::string& question, DefaultAnswer defaultAnswer) {
  QMessageBox box(QMessageBox::Question, toQString(title), toQString(question), QMessageBox::Yes | QMessageBox::No,
                  owner_);
  box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  box.setWindowModality(Qt::ApplicationModal);
  // Only the Yes button gives true; closing the box with Escape counts as No.
  return box.exec() == QMessageBox::Yes;
}

void QtPlatform::openWebAddress(const std::string& address) {
  // The outcome is not examined: without a browser nothing happens.
  QDesktopServices::openUrl(QUrl(toQString(address)));
}

// One character without a Windows-1252 byte makes the whole result nothing, while an empty
// clipboard gives an empty string.
std::optional<std::string> QtPlatform::clipboardText() { return fromQString(QGuiApplication::clipboard()->text()); }

void QtPlatform::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(toQString(text)); }

bool QtPlatform::runWithProgress(const std::string& text, const std::function<void(Progress&)>& work) {
  return runBesideEventLoop(owner_, text, work);
}
