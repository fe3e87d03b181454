// Start-up: the command line, the application, the main window and the hidden help window, then the event loop.
#include <QApplication>

#include "qt/command_line.h"
#include "qt/qt_looks.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "qt/start_up.h"
#include "qt/window_view.h"
#include "shell/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"

int main(int argc, char* argv[]) {
  // Read before Qt starts, so that --help and --version answer without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine commandLine = readCommandLine(arguments);
  if (commandLine.action != CommandLine::Action::Run) return answerWithoutWindow(commandLine);

  QApplication qtApplication(argc, argv);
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
  form1.KategorieEd.setFocus();
  if (commandLine.file) openNamedFile(form1, *commandLine.file);
  return QApplication::exec();
}
