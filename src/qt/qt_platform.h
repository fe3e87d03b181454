// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's services on Qt: file dialogs, the failure message box, the browser, the clipboard and long work.
#pragma once

#include "controls/file_dialog.h"
#include "controls/platform_services.h"

class QWidget;

class QtPlatform : public PlatformServices {
 public:
  // The window that owns the dialogs and message boxes, once it exists.
  void setOwner(QWidget* owner) { owner_ = owner; }

  std::optional<ChosenFile> runFileDialog(const FileDialog& dialog) override;
  void showFailure(const std::string& title, const std::string& text) override;
  void showMessage(const std::string& title, const std::string& text) override;
  bool askYesNo(const std::string& title, const std::string& question, DefaultAnswer defaultAnswer) override;
  void openWebAddress(const std::string& address) override;
  std::optional<std::string> clipboardText() override;
  void setClipboardText(const std::string& text) override;
  bool runWithProgress(const std::string& text, const std::function<void(Progress&)>& work) override;

 private:
  QWidget* owner_ = nullptr;
};
