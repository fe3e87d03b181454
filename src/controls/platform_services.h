// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the platform: the places where a person answers, the browser and the clipboard.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "controls/progress.h"

class FileDialog;
struct ChosenFile;

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // Shows the dialog modally: the confirmed file with the filter chosen for it, or nothing on cancel.
  virtual std::optional<ChosenFile> runFileDialog(const FileDialog& dialog) = 0;

  // The failure report's message box: caption, stop icon, one OK button; returns after OK.
  virtual void showFailure(const std::string& title, const std::string& text) = 0;

  // A message box that tells something: caption, information icon, one OK button; returns after OK.
  virtual void showMessage(const std::string& title, const std::string& text) = 0;
  // The button that Enter presses in a question.
  enum class DefaultAnswer { Yes, No };
  // A question with the buttons "Ja" and "Nein", captioned with the application title; true for "Ja".
  virtual bool askYesNo(const std::string& title, const std::string& question, DefaultAnswer defaultAnswer) = 0;

  // Asks the desktop to open the address in the default browser; the outcome is not examined.
  virtual void openWebAddress(const std::string& address) = 0;

  // Nothing when the clipboard holds text that Windows-1252 cannot hold: such a paste is refused whole.
  virtual std::optional<std::string> clipboardText() = 0;
  virtual void setClipboardText(const std::string& text) = 0;

  // Runs work that may take long (reading or writing a large file): false when the user cancelled it
  // (the work ended at a call of Progress::advance), true when it ran to its end. Whatever else it
  // throws comes out here. A window runs it beside its event loop and, once it takes longer than a
  // moment, shows `text` with the progress and a button to cancel, taking no other input meanwhile;
  // so `work` must not touch the window's model except to read it. Without a window it simply runs.
  virtual bool runWithProgress(const std::string& text, const std::function<void(Progress&)>& work);
};
