// SPDX-License-Identifier: GPL-3.0-or-later
// The application title, the failure report and the one dispatch every handler runs in.
#include "controls/application.h"

#include <optional>

#include "controls/platform_services.h"
#include "text/failure.h"
#include "text/windows1252.h"

void Application::dispatch(const std::function<void()>& event) {
  if (depth_ > 0) {
    event();
    return;
  }
  // Anything else thrown (out of memory, say) passes through, but must not leave the next event nested.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  };
  std::optional<std::string> failed;
  {
    const Depth outermost(depth_);
    try {
      event();
    } catch (const Failure& failure) {
      failed = failure.message();
    }
  }
  if (OnEventEnd) OnEventEnd();
  if (failed) reportFailure(*failed);
}

void Application::reportFailure(const std::string& message) {
  platform_.showFailure(title_, failureReportText(message));
}

std::string applicationTitle(std::string_view programPath) {
#ifdef _WIN32
  constexpr std::string_view separators = "/\\";
#else
  constexpr std::string_view separators = "/";  // a backslash is an ordinary character of a file name here
#endif
  const auto separator = programPath.find_last_of(separators);
  std::string_view name = separator == std::string_view::npos ? programPath : programPath.substr(separator + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = windows1252::toLower(title[i]);
  }
  return title;
}

std::string failureReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    return message + ".";
  }
  return message;
}
