// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: an optional category file, a conversion, --help and --version, answered in German.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TForm1;

struct CommandLine {
  enum class Action {
    Run,        // open the window, with `file` when one was named
    Help,       // `text` to standard output, exit 0
    Version,    // `text` to standard output, exit 0
    Misuse,     // `text` to standard error, exit 2
    Convert,    // read `file` and write `output`, with no window
    NoDisplay,  // the window is wanted but there is no display: `text` to standard error, exit 1
  };
  Action action = Action::Run;
  std::optional<QString> file;
  QString output;
  QString text;
};

// The arguments as the program received them, the program's own name first.
CommandLine readCommandLine(const QStringList& arguments);

// The answer for a call that wants the window when no display is named (none of DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM is set), where Qt would abort with a text of its own; nothing
// when one is.
std::optional<CommandLine> withoutDisplay(const QStringList& arguments);

// For the actions that need no window: writes the text where it belongs and gives the exit code
// (1 when the text could not be written).
int answerWithoutWindow(const CommandLine& commandLine);

// Opens the file named on the command line in the shown main window, as "Öffnen" would.
void openNamedFile(TForm1& form, const QString& file);
