// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion on the command line: the window's model, with no widget, answering for the user.
#include "qt/conversion.h"

#include <QDir>
#include <cstdio>
#include <optional>

#include "controls/application.h"
#include "controls/file_dialog.h"
#include "controls/platform_services.h"
#include "qt/file_dialogs.h"
#include "qt/qt_text.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "shell/window_parts.h"
#include "text/messages.h"

namespace {

void writeToStandardError(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}

// Where the window would ask the user, the command line has answered already: the save dialog
// returns the target once, and a question about replacing a file is answered "Nein".
class ConversionPlatform : public PlatformServices {
 public:
  explicit ConversionPlatform(std::filesystem::path target) : target_(std::move(target)) {}

  bool failed() const { return failed_; }
  bool refusedToReplace() const { return refusedToReplace_; }

  std::optional<ChosenFile> runFileDialog(const FileDialog& dialog) override {
    if (dialog.kind() != FileDialog::Kind::Save || targetGiven_) return std::nullopt;
    targetGiven_ = true;
    return ChosenFile{target_, std::nullopt};
  }
  void showFailure(const std::string&, const std::string& text) override {
    failed_ = true;
    writeToStandardError(toQString(text) + "\n");
  }
  void showMessage(const std::string&, const std::string& text) override {
    writeToStandardError(toQString(text) + "\n");
  }
  bool askYesNo(const std::string&, const std::string&, DefaultAnswer) override {
    refusedToReplace_ = true;
    return false;
  }
  void openWebAddress(const std::string&) override {}
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  void setClipboardText(const std::string&) override {}

 private:
  std::filesystem::path target_;
  bool targetGiven_ = false;
  bool failed_ = false;
  bool refusedToReplace_ = false;
};

std::filesystem::path fullPath(const QString& name) {
  return fromQtPath(QDir::cleanPath(QDir::current().absoluteFilePath(name)));
}

}  // namespace

int convertWithoutWindow(const QString& source, const QString& target) {
  // Both names are taken against the folder the program was started in: opening moves into the
  // source's folder, as "Öffnen" does.
  const std::filesystem::path sourcePath = fullPath(source);
  const std::filesystem::path targetPath = fullPath(target);
  ConversionPlatform platform(targetPath);
  Application application("Pinwerk", platform);
  THilfeForm hilfeForm(application);
  TForm1 form(application, hilfeForm);

  StartdateiOeffnen(categoryFileParts(form), sourcePath);
  if (platform.failed()) return 1;
  application.dispatch([&] { KategorieSpeichern(categoryFileParts(form)); });
  if (platform.failed()) return 1;
  if (platform.refusedToReplace()) {
    writeToStandardError(fillQtMessage(messages::kTargetNotReplaced, {toQtPath(targetPath)}));
    return 1;
  }
  return 0;
}
