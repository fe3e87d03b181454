// Start-up: the application, the main window and the hidden help window, then the event loop.
#include <QApplication>

#include "controls/application.h"
#include "qt/qt_looks.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "qt/start_up.h"
#include "qt/window_view.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  prepareApplication(qtApplication);

  QtPlatform platform;
  Application application(applicationTitle(fromQStringLossy(QString::fromLocal8Bit(argv[0]))), platform);
  QApplication::setApplicationName(toQString(application.title()));
  QApplication::setWindowIcon(programIcon());

  THilfeForm hilfeForm(application);
  TForm1 form1(application, hilfeForm);
  WindowView mainWindow(form1);
  platform.setOwner(mainWindow.window());
  WindowView helpWindow(hilfeForm);

  mainWindow.window()->show();
  form1.KategorieEd.setFocus();
  return QApplication::exec();
}
