// Qt's dialogs, message box, desktop services and clipboard behind the platform interface.
#include "qt/qt_platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "controls/file_dialog.h"
#include "qt/file_dialogs.h"
#include "qt/qt_text.h"

std::optional<std::filesystem::path> QtPlatform::runFileDialog(const FileDialog& dialog) {
  const QString chosen = runQtFileDialog(owner_, dialog);
  if (chosen.isEmpty()) return std::nullopt;
  return fromQtPath(chosen);
}

void QtPlatform::showFailure(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok, owner_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void QtPlatform::openWebAddress(const std::string& address) {
  // The outcome is not examined: without a browser nothing happens.
  QDesktopServices::openUrl(QUrl(toQString(address)));
}

std::optional<std::string> QtPlatform::clipboardText() { return fromQString(QGuiApplication::clipboard()->text()); }

void QtPlatform::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(toQString(text)); }
