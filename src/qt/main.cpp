// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application, the main window and the hidden help window, then the event loop.
#include <QApplication>
#include <QTimer>
#include <string>

#include "controls/application.h"
#include "qt/command_line.h"
#include "qt/conversion.h"
#include "qt/program_end.h"
#include "qt/qt_looks.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "qt/start_up.h"
#include "qt/window_view.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "shell/recovery.h"

int main(int argc, char* argv[]) {
  // Read before Qt starts, so that --help, --version and a conversion need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine commandLine = readCommandLine(arguments);
  if (commandLine.action == CommandLine::Action::Convert)
    return convertWithoutWindow(*commandLine.file, commandLine.output);
  if (commandLine.action != CommandLine::Action::Run) return answerWithoutWindow(commandLine);
  if (const std::optional<CommandLine> refusal = withoutDisplay(arguments)) return answerWithoutWindow(*refusal);

  // Qt sees none of the user's arguments, which are read above: a file named like one of its options stays
  // a file. On X the window's instance name is the menu entry's id, so that a dock ties the two together.
  int qtArgc = 3;
  std::string name = "-name";
  std::string desktopId = PINWERK_APP_ID;
  char* qtArgv[] = {argv[0], name.data(), desktopId.data(), nullptr};
  QApplication qtApplication(qtArgc, qtArgv);
  prepareApplication(qtApplication);

  QtPlatform platform;
  Application application(applicationTitle(fromQStringLossy(QString::fromLocal8Bit(argv[0]))), platform);
  QApplication::setApplicationName(toQString(application.title()));
  QApplication::setWindowIcon(programIcon());
  QGuiApplication::setDesktopFileName(PINWERK_APP_ID);

  THilfeForm hilfeForm(application);
  TForm1 form1(application, hilfeForm);
  WindowView mainWindow(form1);
  platform.setOwner(mainWindow.window());
  WindowView helpWindow(hilfeForm);

  mainWindow.window()->show();
  startRecovery(form1, recoveryStateFolder());
  form1.KategorieEd.setFocus();
  const ProgramEnd programEnd(form1);
  // Work offered back and taken is modified: opening the named file would drop it without a question.
  // The file opens once the event loop runs, so that the window paints first and shows the progress.
  if (commandLine.file && !form1.speichernBtn.enabled()) {
    QTimer::singleShot(0, mainWindow.window(), [&form1, file = *commandLine.file] { openNamedFile(form1, file); });
  }
  const int result = QApplication::exec();
  // Closed by the user, after the close query offered to save.
  if (form1.closed() && !programEnd.requested()) endRecovery(form1);
  return result;
}
