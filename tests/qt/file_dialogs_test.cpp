// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt file dialogs as the window's dialogs configure them: filter, default extension, no question, German.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "qt/file_dialogs.h"
#include "qt/qt_platform.h"
#include "qt/qt_text.h"
#include "qt/start_up.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace {

// Answers the next modal dialog once it is shown.
void whenDialogShows(const std::function<void(QFileDialog&)>& answer) {
  // The zero timer fires only when an event loop runs, and the modal dialog starts that loop, so
  // this must be called before the dialog is run. The function is captured by copy because the
  // caller's temporary is gone by the time the timer fires.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A failed check returns from this lambda alone, before the null pointer could be used.
    QVERIFY(dialog != nullptr);
    answer(*dialog);
  });
}

// Return in the name field takes the same way out as a user's, so the dialog still adds its
// default extension and makes its own checks. "fileNameEdit" is the object name inside Qt's own
// widget dialog; a native system dialog has no such child.
void typeNameAndAccept(QFileDialog& dialog, const QString& name) {
  auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
  nameBox->setText(name);
  QTest::keyClick(nameBox, Qt::Key_Return);
}

}  // namespace

// The slots that run a dialog keep one order: queue the answer, then run the dialog, which blocks
// until the answer accepts or rejects it. Locals that an answer captures by reference are
// therefore still alive when it runs.
class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The part before "|" is the description and the part after it the pattern. The pattern is added
  // in parentheses unless the description already shows it, so "Bitmaps (*.bmp)|*.bmp" does not
  // end in "(*.bmp) (*.bmp)".
  void filterIsOneDescriptionAndOnePattern() {
    QCOMPARE(qtNameFilter("Destinator-Favorit|*.csv"), QString("Destinator-Favorit (*.csv)"));
    QCOMPARE(qtNameFilter("Bitmaps (*.bmp)|*.bmp"), QString("Bitmaps (*.bmp)"));
  }

  void openDialogOffersTheCategoryFileFirstThenOtherProgramsFiles() {
    TestWindow window;
    // The list comparison covers the order as well as the entries. Several patterns of one kind
    // stand in one pair of parentheses, separated by spaces.
    QCOMPARE(qtNameFilters(toQString(window.form.OpenDialog.filter())),
             (QStringList{"Destinator-Favorit (*.csv)", "GPX-Datei (*.gpx)", "KML-Datei (*.kml)",
                          "Tabelle mit Kopfzeile (*.csv *.txt)",
                          QString::fromUtf8("Alle unterstützten Dateien (*.csv *.txt *.gpx *.kml)")}));
  }

  // Choosing the GPX filter gives a name typed without an extension ".gpx", so the export follows.
  void saveDialogGivesTheChosenKindsExtension() {
    TempFolder folder;
    TestWindow window;
    window.form.SaveDialog.setFileName("Ausflug");
    whenDialogShows([](QFileDialog& dialog) {
      QCOMPARE(dialog.nameFilters(),
               (QStringList{"Destinator-Favorit (*.csv)", "GPX-Datei (*.gpx)", "KML-Datei (*.kml)"}));
      QCOMPARE(dialog.selectedNameFilter(), QString("Destinator-Favorit (*.csv)"));
      auto* kinds = dialog.findChild<QComboBox*>("fileTypeCombo");
      kinds->setFocus();
      // Down moves the focused box from entry 0 to entry 1 as a user's choice would, so the
      // dialog's own reaction to a changed filter is what is tested.
      QTest::keyClick(kinds, Qt::Key_Down);
      QCOMPARE(dialog.selectedNameFilter(), QString("GPX-Datei (*.gpx)"));
      typeNameAndAccept(dialog, "Ausflug");
    });
    QVERIFY(runQtFileDialog(nullptr, window.form.SaveDialog).endsWith("/Ausflug.gpx"));
  }

  void saveDialogProposesTheNameAddsCsvAndAsksNothing() {
    TempFolder folder;
    // This file exists only for the second run below, where its name is chosen again.
    folder.write("Vorhanden.csv", "alt");
    TestWindow window;
    window.form.SaveDialog.setFileName("Aussicht");
    QString proposed;
    QString acceptCaption;
    // The answer runs inside runQtFileDialog, so both strings are filled by the time that call
    // returns and can be compared afterwards.
    whenDialogShows([&](QFileDialog& dialog) {
      proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
      QCOMPARE(dialog.defaultSuffix(), QString("csv"));
      QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
      acceptCaption = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->text();
      typeNameAndAccept(dialog, "Neu");
    });
    const QString chosen = runQtFileDialog(nullptr, window.form.SaveDialog);
    QCOMPARE(proposed, QString("Aussicht"));
    QCOMPARE(chosen, QDir(QString::fromStdString(folder.path().string())).absoluteFilePath("Neu.csv"));
    // Qt marks the access key in a caption with "&"; it is removed so that its place does not
    // matter.
    QCOMPARE(acceptCaption.remove('&'), QString("Speichern"));

    // A question about overwriting would be another modal dialog that nobody answers here. That
    // the call returns with the name shows none was asked.
    whenDialogShows([](QFileDialog& dialog) { typeNameAndAccept(dialog, "Vorhanden.csv"); });
    QVERIFY(runQtFileDialog(nullptr, window.form.SaveDialog).endsWith("Vorhanden.csv"));
  }

  void openDialogTakesANameThatDoesNotExistAndCancelGivesNothing() {
    TempFolder folder;
    TestWindow window;
    whenDialogShows([](QFileDialog& dialog) {
      // AnyFile is what lets a missing name through: with ExistingFile, Qt would refuse
      // "fehlt.csv" and leave the dialog open.
      QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
      typeNameAndAccept(dialog, "fehlt.csv");
    });
    QVERIFY(runQtFileDialog(nullptr, window.form.OpenDialog).endsWith("/fehlt.csv"));

    whenDialogShows([](QFileDialog& dialog) {
      const QString cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
      // remove() changes the string it is called on, so it works on a copy of the const caption.
      QCOMPARE(QString(cancel).remove('&'), QString("Abbrechen"));
      dialog.reject();
    });
    // A rejected dialog gives an empty string, which is how a caller tells cancelling from a
    // chosen path.
    QCOMPARE(runQtFileDialog(nullptr, window.form.OpenDialog), QString());
  }

  // The preview reads a picture as choosing it would: a pipe named like a picture shows nothing and
  // cannot hang the dialog (an alarm ends the test if it does).
  void thePicturePreviewShowsAPictureAndNeverWaitsForAPipe() {
    TempFolder folder;
    // Width and height differ, so the expected "3 x 2" would also reveal swapped sides.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(QString::fromStdString((folder.path() / "bild.bmp").string()), "BMP"));
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. A preview that simply opened the file would never return.
    QCOMPARE(::mkfifo((folder.path() / "rohr.bmp").c_str(), 0600), 0);
    TestWindow window;
    QStringList shown;
    whenDialogShows([&shown](QFileDialog& dialog) {
      auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
      // The preview's label is recognised by the " x " between width and height. The text is read
      // straight after setText, so the preview has to be up to date without another turn of the
      // event loop.
      const auto sizeText = [&dialog] {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
          if (label->text().contains(" x ")) return label->text();
        }
        // Without such a label the result is a null string, which compares equal to the ""
        // expected below.
        return QString();
      };
      ::alarm(20);
      nameBox->setText("bild.bmp");
      shown << sizeText();
      nameBox->setText("rohr.bmp");
      shown << sizeText();
      ::alarm(0);
      dialog.reject();
    });
    runQtFileDialog(nullptr, window.form.Symbol_laden);
    QCOMPARE(shown, (QStringList{"3 x 2", ""}));
  }

  // The chosen path reaches the window byte for byte, whatever the code page: "Łódź" is not "?ód?".
  void aChosenPathIsTheSystemsOwnName() {
    TempFolder folder;
    const std::filesystem::path lodz = folder.path() / "Łódź";
    std::filesystem::create_directory(lodz);
    // This is the name "Łódź" turns into when the letters missing from Windows-1252 become "?". As
    // the folder exists, a path damaged that way would still lead somewhere real, and only the
    // comparison at the end tells the two apart.
    std::filesystem::create_directory(folder.path() / "?ód?");
    std::filesystem::current_path(lodz);
    TestWindow window;
    QtPlatform platform;
    whenDialogShows([](QFileDialog& dialog) { typeNameAndAccept(dialog, "Ödön.csv"); });
    const auto chosen = platform.runFileDialog(window.form.OpenDialog);
    QVERIFY(chosen.has_value());
    QCOMPARE(QString::fromStdString(chosen->path.string()), QString::fromStdString((lodz / "Ödön.csv").string()));
  }
};

// QTEST_MAIN would leave no place between creating the application and running the tests, where
// prepareApplication has to be called.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  prepareApplication(application);
  FileDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "file_dialogs_test.moc"
