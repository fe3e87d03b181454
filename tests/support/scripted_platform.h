// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the platform in tests: scripted dialog answers, recorded messages and browser calls.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "controls/file_dialog.h"
#include "controls/platform_services.h"

class ScriptedPlatform : public PlatformServices {
 public:
  struct DialogCall {
    FileDialog::Kind kind;
    std::string filter;
    std::string defaultExtension;
    std::filesystem::path fileName;  // what pre-filled the name box
  };

  // The next file dialog returns this path, or cancels with nothing. No filter is chosen with it, so
  // the file is taken as one named without the dialog.
  void answerNextDialog(std::optional<std::filesystem::path> path) {
    answers_.push_back(path ? std::optional<ChosenFile>(ChosenFile{*path, std::nullopt}) : std::nullopt);
  }
  // The next file dialog returns this path with the filter of this index chosen.
  void answerNextDialog(std::filesystem::path path, std::size_t filter) {
    answers_.push_back(ChosenFile{std::move(path), filter});
  }

  // The next question is answered "Ja" (true) or "Nein" (false).
  void answerNextQuestion(bool yes) { questionAnswers_.push_back(yes); }

  std::optional<ChosenFile> runFileDialog(const FileDialog& dialog) override;
  bool askYesNo(const std::string& title, const std::string& question, DefaultAnswer defaultAnswer) override;
  void showFailure(const std::string& title, const std::string& text) override;
  void showMessage(const std::string& title, const std::string& text) override { messages.push_back({title, text}); }
  void openWebAddress(const std::string& address) override { openedAddresses.push_back(address); }
  std::optional<std::string> clipboardText() override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  // Long work runs at once; see cancelWorkAt.
  bool runWithProgress(const std::string& text, const std::function<void(Progress&)>& work) override;

  // The next long work is cancelled at its step'th report of progress (1 for the first), as a click on
  // "Abbrechen" just before it would.
  void cancelWorkAt(int step) { cancelAt_ = step; }

  std::vector<DialogCall> dialogCalls;
  // The texts the failure report showed, each after its period rule; and their captions.
  std::vector<std::string> failures;
  std::vector<std::string> failureTitles;
  std::vector<std::string> openedAddresses;
  struct Message {
    std::string title;
    std::string text;
  };
  std::vector<Message> messages;
  std::vector<std::string> questions;
  std::vector<DefaultAnswer> questionDefaults;
  std::string clipboard;
  // The texts of the long work run, and how often the last one reported its progress.
  std::vector<std::string> workTexts;
  int workSteps = 0;

 private:
  int cancelAt_ = 0;
  std::deque<std::optional<ChosenFile>> answers_;
  std::deque<bool> questionAnswers_;
};
