// The application title, the failure report and the one dispatch every handler runs in.
#include "shell/application.h"

#include "shell/failure.h"
#include "shell/platform_services.h"
#include "text/windows1252.h"

// Nested events run inside the outermost dispatch, so a Failure thrown in one of them unwinds them
// all and is reported once. depth_ drops before the report, so events raised while it shows are
// dispatched afresh.
void Application::dispatch(const std::function<void()>& event) {
  if (depth_ > 0) {
    event();
    return;
  }
  ++depth_;
  try {
    event();
  } catch (const Failure& failure) {
    --depth_;
    reportFailure(failure.message());
    return;
  }
  --depth_;
}

void Application::reportFailure(const std::string& message) {
  platform_.showFailure(title_, failureReportText(message));
}

std::string applicationTitle(std::string_view programPath) {
  const auto separator = programPath.find_last_of("/\\");
  std::string_view name = separator == std::string_view::npos ? programPath : programPath.substr(separator + 1);
  // Cuts at the first dot: "/opt/PINWERK.v2.exe" gives "PINWERK", then "Pinwerk".
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = windows1252::toLower(title[i]);
  }
  return title;
}

std::string failureReportText(const std::string& message) {
  // The unsigned casts place bytes from 0x80 up above the period as well.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    return message + ".";
  }
  return message;
}
