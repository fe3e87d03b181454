// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over a file in the real window: another program's file only after a question, a category file as before.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/german_text.h"
#include "support/shown_window.h"
#include "support/temp_folder.h"

namespace {

// A spreadsheet as people keep them: a header, semicolons, UTF-8, six decimals, a column more.
const std::string kKirchen =
    "Name;Breite;L\xC3\xA4nge;Baujahr\r\nSt. Marien;53.075812;8.807211;1230\r\nDom;53.075310;8.809510;1042\r\n";

}  // namespace

class ReplacingFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempFolder> folder;
  std::unique_ptr<ShownWindow> window;

  void click(const Control& button) { QTest::mouseClick(window->view.widget(button), Qt::LeftButton); }

  // Opens a file through the real "Öffnen" button, with the dialog's "Alle unterstützten Dateien".
  void openAsAnyKind(const std::string& name) {
    window->platform.answerNextDialog(folder->file(name), 4);
    click(window->form.ladenBtn);
  }

 private slots:
  void init() {
    folder = std::make_unique<TempFolder>();
    window = std::make_unique<ShownWindow>();
  }
  void cleanup() {
    window.reset();
    folder.reset();
  }

  // "Nein" goes back to the save dialog with the name just chosen; cancelling there keeps the
  // spreadsheet's bytes and the category unsaved.
  void savingOverTheImportedTableAsksAndNeinKeepsIt() {
    folder->write("Kirchen.csv", kKirchen);
    openAsAnyKind("Kirchen.csv");
    QCOMPARE(window->form.Memo.lines().count(), 2);
    QVERIFY(window->form.speichernBtn.enabled());

    ScriptedPlatform& platform = window->platform;
    platform.answerNextDialog(folder->file("Kirchen.csv"));
    platform.answerNextQuestion(false);
    platform.answerNextDialog(std::nullopt);
    click(window->form.speichernBtn);

    const std::string question =
        "Datei " + folder->file("Kirchen.csv") +
        " ist keine Kategorie-Datei.\n\nSoll sie ersetzt werden? Was sie jetzt enth\xE4lt, geht dabei verloren.";
    QCOMPARE(platform.questions, std::vector<std::string>{question});
    QCOMPARE(platform.questionDefaults,
             std::vector<PlatformServices::DefaultAnswer>{PlatformServices::DefaultAnswer::No});
    QCOMPARE(platform.dialogCalls.size(), std::size_t{3});  // open, save, save again
    QCOMPARE(platform.dialogCalls[1].fileName, std::filesystem::path("Kirchen"));
    QCOMPARE(platform.dialogCalls[2].fileName, std::filesystem::path(folder->file("Kirchen.csv")));
    QCOMPARE(folder->read("Kirchen.csv"), kKirchen);
    QVERIFY(!std::filesystem::exists(folder->path() / "Kirchen.bmp"));
    QVERIFY(window->form.speichernBtn.enabled());
    QVERIFY(platform.failures.empty());

    // "Ja" replaces it.
    platform.answerNextDialog(folder->file("Kirchen.csv"));
    platform.answerNextQuestion(true);
    click(window->form.speichernBtn);
    QCOMPARE(folder->read("Kirchen.csv"),
             std::string("St. Marien,,8.80721,53.07581,,,,\r\nDom,,8.80951,53.07531,,,,\r\n"));
    QVERIFY(!window->form.speichernBtn.enabled());
  }

  // The file a category was imported from is asked about also where its content alone would pass for
  // a category file; so is any XML file, an export's target included.
  void theImportsSourceAndXmlFilesAreAskedAbout() {
    const std::string table = "Name,Kommentar,Lat,Lon,,,,\r\nTurm,alt,52.5,13.5,,,,\r\n";
    folder->write("Turm.csv", table);
    window->platform.answerNextDialog(folder->file("Turm.csv"), 3);  // "Tabelle mit Kopfzeile"
    click(window->form.ladenBtn);
    QCOMPARE(window->form.Memo.lines().text(), std::string("Turm,alt,13.5,52.5,,,,\r\n"));

    folder->write("Ausflug.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"></gpx>\n");
    for (const std::string name : {"Turm.csv", "Ausflug.gpx"}) {
      window->platform.answerNextDialog(folder->file(name));
      window->platform.answerNextQuestion(false);
      window->platform.answerNextDialog(std::nullopt);
      click(window->form.speichernBtn);
      QCOMPARE(window->platform.questions.size(), name == "Turm.csv" ? std::size_t{1} : std::size_t{2});
    }
    QCOMPARE(folder->read("Turm.csv"), table);
    QCOMPARE(folder->read("Ausflug.gpx"), std::string("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"></gpx>\n"));
  }

  // A category file is replaced without a question, as ever.
  void savingOverACategoryFileAsksNothing() {
    folder->write("Museen.csv", "Kunsthalle,Bilder,8.80717,53.07516,,,,\r\n");
    folder->write("Alt.csv", "Breite,Laenge,8.8,53.1,,,,\r\n");
    openAsAnyKind("Museen.csv");
    // Focus from the program selects the whole comment, so the typed text replaces it.
    window->form.KommentarEd.setFocus();
    QTest::keyClicks(window->view.widget(window->form.KommentarEd), "Bilder!");
    click(window->form.aendernBtn);
    QVERIFY(window->form.speichernBtn.enabled());

    window->platform.answerNextDialog(folder->file("Alt.csv"));
    click(window->form.speichernBtn);
    QVERIFY(window->platform.questions.empty());
    QCOMPARE(folder->read("Alt.csv"), std::string("Kunsthalle,Bilder!,8.80717,53.07516,,,,\r\n"));
    QVERIFY(!window->form.speichernBtn.enabled());
  }

  // Ctrl+Shift+S shows the save dialog while "Speichern" is disabled: an unchanged category exported.
  void ctrlShiftSSavesAnUnchangedCategoryUnderAnotherName() {
    folder->write("Museen.csv", "Kunsthalle,Bilder,8.80717,53.07516,,,,\r\n");
    openAsAnyKind("Museen.csv");
    QVERIFY(!window->form.speichernBtn.enabled());
    window->view.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->view.window()));

    // Pressed in a text field and in the object selector, where the key reaches the model first.
    window->platform.answerNextDialog(std::nullopt);
    window->form.KommentarEd.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->form.KommentarEd.text(), std::string("Bilder"));
    window->platform.answerNextDialog(folder->file("Museen.gpx"));
    window->form.ObjektCB.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->form.ObjektCB.text(), std::string("Kunsthalle"));
    QCOMPARE(window->platform.dialogCalls.size(), std::size_t{3});
    QCOMPARE(window->platform.dialogCalls[1].kind, FileDialog::Kind::Save);
    QCOMPARE(window->platform.dialogCalls[2].kind, FileDialog::Kind::Save);
    QVERIFY(folder->read("Museen.gpx").find("<name>Kunsthalle</name>") != std::string::npos);
    QVERIFY(!window->form.speichernBtn.enabled());
    QVERIFY(window->platform.failures.empty());
  }
};

QTEST_MAIN(ReplacingFilesTest)
#include "replacing_files_test.moc"
