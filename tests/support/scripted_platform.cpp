// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted stand-in's bookkeeping.
#include "support/scripted_platform.h"

#include <stdexcept>

std::optional<ChosenFile> ScriptedPlatform::runFileDialog(const FileDialog& dialog) {
  dialogCalls.push_back({dialog.kind(), dialog.filter(), dialog.defaultExtension(), dialog.fileName()});
  if (answers_.empty()) throw std::logic_error("a file dialog was shown that the test did not expect");
  auto answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

void ScriptedPlatform::showFailure(const std::string& title, const std::string& text) {
  failureTitles.push_back(title);
  failures.push_back(text);
}

bool ScriptedPlatform::askYesNo(const std::string&, const std::string& question, DefaultAnswer defaultAnswer) {
  questions.push_back(question);
  questionDefaults.push_back(defaultAnswer);
  if (questionAnswers_.empty()) throw std::logic_error("a question was asked that the test did not expect");
  const bool yes = questionAnswers_.front();
  questionAnswers_.pop_front();
  return yes;
}
