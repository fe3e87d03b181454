// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line with QCommandLineParser; the answers are the program's own German texts.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "qt/file_dialogs.h"
#include "qt/qt_text.h"
#include "shell/window_parts.h"
#include "text/messages.h"

namespace {

QString usageLine(const QString& program) { return fillQtMessage(messages::kUsage, {program, program}); }

QString helpText(const QString& program) { return usageLine(program) + toQString(messages::kHelp); }

// The complaint is filled with its own arguments first, and the finished sentence then goes into
// the wrong-call text, followed by the usage line and the pointer to the help.
CommandLine misuse(const QString& program, std::string_view complaint, const QStringList& arguments = {}) {
  CommandLine answer;
  answer.action = CommandLine::Action::Misuse;
  answer.text = fillQtMessage(messages::kWrongCall, {program, fillQtMessage(complaint, arguments)}) +
                usageLine(program) + fillQtMessage(messages::kMoreHelp, {program});
  return answer;
}

// The file name alone, so "/usr/bin/pinwerk" gives "pinwerk"; an empty list, an empty first
// argument or one ending in "/" falls back to the fixed name.
QString programName(const QStringList& arguments) {
  const QString named = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return named.isEmpty() ? QString("pinwerk") : named;
}

}  // namespace

// The order of the checks decides: a parse error comes before everything, then help, then version,
// and only then the complaints about file and target. So "--help a b" prints the help.
CommandLine readCommandLine(const QStringList& arguments) {
  const QString program = programName(arguments);

  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  // The value name is what makes the parser demand a value after this option; without one it would
  // be a mere switch.
  const QCommandLineOption output(QStringList{"output"}, QString(), "ZIEL");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(output);
  // parse() only reports a failure, where process() would print Qt's own text and exit. An option
  // lacking its value also fails here, but leaves the list of unknown names empty.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return misuse(program, messages::kInvalidCall);
    const QString dashes = unknown.first().size() == 1 ? "-" : "--";
    return misuse(program, messages::kUnknownOption, {dashes + unknown.first()});
  }

  // With no arguments the defaults stand: Run and no file. A file without a target keeps Run too.
  CommandLine answer;
  if (parser.isSet(help)) {
    answer.action = CommandLine::Action::Help;
    answer.text = helpText(program);
  } else if (parser.isSet(version)) {
    answer.action = CommandLine::Action::Version;
    answer.text = fillQtMessage(messages::kVersion, {PINWERK_VERSION});
  } else if (parser.positionalArguments().size() > 1) {
    return misuse(program, messages::kTooManyArguments);
  } else if (parser.isSet(output) && parser.positionalArguments().isEmpty()) {
    return misuse(program, messages::kOutputWithoutFile);
  } else if (parser.isSet(output) && parser.value(output).isEmpty()) {
    // "--output=" counts as set although its value is empty, hence a check of its own.
    return misuse(program, messages::kEmptyOutput);
  } else if (parser.positionalArguments().size() == 1) {
    answer.file = parser.positionalArguments().first();
    if (parser.isSet(output)) {
      answer.action = CommandLine::Action::Convert;
      answer.output = parser.value(output);
    }
  }
  return answer;
}

std::optional<CommandLine> withoutDisplay(const QStringList& arguments) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    // A variable set to an empty text counts as not set.
    if (!qEnvironmentVariableIsEmpty(variable)) return std::nullopt;
  }
  const QString program = programName(arguments);
  CommandLine answer;
  answer.action = CommandLine::Action::NoDisplay;
  answer.text = fillQtMessage(messages::kNoDisplay, {program, program, program});
  return answer;
}

int answerWithoutWindow(const CommandLine& commandLine) {
  const bool misuse = commandLine.action == CommandLine::Action::Misuse;
  const bool toError = misuse || commandLine.action == CommandLine::Action::NoDisplay;
  const QByteArray bytes = commandLine.text.toLocal8Bit();
  std::FILE* stream = toError ? stderr : stdout;
  const auto size = static_cast<std::size_t>(bytes.size());
  // Buffered output may fail only when flushed, so both results count; a failed write gives 1 even
  // for a misuse.
  if (std::fwrite(bytes.constData(), 1, size, stream) != size || std::fflush(stream) != 0) return 1;
  if (misuse) return 2;
  return toError ? 1 : 0;
}

void openNamedFile(TForm1& form, const QString& file) {
  // The open dialog hands over a full path; a name given relative to the current folder becomes one.
  const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(file));
  StartdateiOeffnen(categoryFileParts(form), fromQtPath(path));
}
