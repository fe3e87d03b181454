// SPDX-License-Identifier: GPL-3.0-or-later
// The program remembers nothing: using a file dialog leaves no settings file in the user's home.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "qt/file_dialogs.h"
#include "qt/start_up.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace {

// Confirms a Qt save dialog inside a throwaway home folder, then lists that folder and expects it
// empty. main creates the folder, points HOME and XDG_CONFIG_HOME at it before the application
// exists, and hands it to the test slot through this pointer. The folder stays owned by main and
// outlives the test run.
QTemporaryDir* home = nullptr;

QStringList filesIn(const QString& folder) {
  QStringList files;
  // Without Hidden the walk would skip .config, and a settings file in there would go unnoticed.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

}  // namespace

class NoSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void aConfirmedDialogLeavesNoFileBehind() {
    const TempFolder folder;
    TestWindow window;
    // The dialog call blocks in its own event loop, so the answer is queued first and runs inside
    // that loop.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
      nameBox->setText("Museen.csv");
      QTest::keyClick(nameBox, Qt::Key_Return);
    });
    QVERIFY(runQtFileDialog(nullptr, window.form.SaveDialog).endsWith("/Museen.csv"));
    QCOMPARE(filesIn(home->path()), QStringList{});
  }
};

int main(int argc, char** argv) {
  // A home of its own, set before Qt first looks for its settings.
  QTemporaryDir temporaryHome;
  home = &temporaryHome;
  qputenv("HOME", temporaryHome.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (temporaryHome.path() + "/.config").toLocal8Bit());
  QApplication application(argc, argv);
  prepareApplication(application);
  NoSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "no_settings_test.moc"
