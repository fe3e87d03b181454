// The scripted stand-in's bookkeeping.
#include "support/scripted_platform.h"

#include <stdexcept>

std::optional<std::filesystem::path> ScriptedPlatform::runFileDialog(const FileDialog& dialog) {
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
