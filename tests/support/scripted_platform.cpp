// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted stand-in's bookkeeping.
#include "support/scripted_platform.h"

#include <stdexcept>
#include <utility>

// Records each file dialog or question, then takes the oldest queued answer, so a test queues its
// answers in the order it expects the prompts. With nothing queued the call throws, already
// recorded. Long work runs within the call itself, counted by a progress object that can cancel
// it.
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

namespace {

class CountedProgress : public Progress {
 public:
  CountedProgress(int& steps, int cancelAt) : steps_(steps), cancelAt_(cancelAt) {}
  void advance(std::uint64_t done, std::uint64_t total) override {
    if (done > total) throw std::logic_error("progress past its total");
    // Counting comes before the comparison, so a cancelAt_ of 0 cancels nothing; with 2, the first
    // report passes and the second throws.
    if (++steps_ == cancelAt_) throw WorkCancelled{};
  }

 private:
  int& steps_;
  int cancelAt_;
};

}  // namespace

bool ScriptedPlatform::runWithProgress(const std::string& text, const std::function<void(Progress&)>& work) {
  workTexts.push_back(text);
  workSteps = 0;
  // Taking the step and leaving 0 limits the cancellation to this run, even if the work ends
  // before reaching it.
  CountedProgress progress(workSteps, std::exchange(cancelAt_, 0));
  try {
    work(progress);
  } catch (const WorkCancelled&) {
    return false;
  }
  return true;
}
