// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up Qt for the program: Qt's German translations, no settings file, and a style whose list pop-up stays fast.
#include "qt/start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

void prepareApplication(QApplication& application) {
  // The program speaks German whatever the desktop's language, and so do Qt's dialogs.
  auto* translator = new QTranslator(&application);
  if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  // Qt's file dialog keeps its folder history in a settings file of Qt's own. The program remembers
  // nothing, so settings lead where no file can be made; nothing is read from there either.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, "/dev/null");
  }
  // The Windows style opens a combo box's list as a plain list view, fast with a million entries.
  if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
}
