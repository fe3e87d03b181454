// The command line: what each kind of call answers, with which exit code, and what the window shows.
#include <QProcess>
#include <QtTest>
#include <memory>

#include "category/selector_entries.h"
#include "qt/command_line.h"
#include "qt/qt_text.h"
#include "support/shown_window.h"
#include "support/temp_folder.h"

namespace {

const char* const kUsage = "Aufruf: pinwerk [OPTION] [DATEI]\n";

QString misuseText(const QString& complaint) {
  return "pinwerk: " + complaint + "\n" + kUsage + QString::fromUtf8("„pinwerk --help“ zeigt mehr.\n");
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: the arguments after the program's name; the exit code and the two outputs for calls that
  // end without a window; for calls that open the window, the category it shows and the failure report.
  void eachCallGetsItsAnswer_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    QTest::addColumn<QString>("categoryName");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QString>("failure");

    // The files read and written, the journal's folder and the keys of the text fields, after the options.
    const QString filesAndKeys = QString::fromUtf8(
        "\n"
        "Dateien:\n"
        "  Liest Kategorie-Dateien (.csv, Windows-1252, CR LF) mit dem Symbol daneben\n"
        "  (KATEGORIE.bmp), GPX 1.0 und 1.1, KML 2.2 und Tabellen mit Kopfzeile (.csv, .txt)\n"
        "  sowie als Symbol Bilder in BMP, JPEG und ICO.\n"
        "  Schreibt Kategorie-Dateien mit ihrem Symbol (BMP, 16 × 16 Punkte), GPX 1.1 und KML 2.2.\n"
        "\n"
        "Wiederherstellung:\n"
        "  Solange eine Kategorie ungespeichert geändert ist, hält Pinwerk jede Änderung in einem\n"
        "  Journal fest, in $XDG_STATE_HOME/pinwerk, ohne diese Variable in ~/.local/state/pinwerk.\n"
        "  Endet das Programm ohne zu speichern, bietet der nächste Start die Arbeit wieder an;\n"
        "  Schließen des Fensters entfernt das Journal.\n"
        "\n"
        "Tasten in den Textfeldern:\n"
        "  Strg+Z         die letzte Eingabe rückgängig machen\n"
        "  Strg+Y         sie wiederherstellen (auch Strg+Umschalt+Z)\n"
        "  In den Koordinatenfeldern geht beides über das Kontextmenü.\n");
    const QString help = QString(kUsage) +
                         QString::fromUtf8(
                             "Favoriten-Kategorien für ein Navigationsprogramm bearbeiten: "
                             "Objekte mit Name, Kommentar,\n"
                             "Position und Adresse, gespeichert als csv-Datei mit einem Symbol.\n"
                             "\n"
                             "Mit DATEI öffnet Pinwerk diese Kategorie-Datei, wie es „Öffnen“ tut.\n"
                             "\n"
                             "Optionen:\n"
                             "  -h, --help     diese Hilfe zeigen und beenden\n"
                             "  -v, --version  die Version zeigen und beenden\n") +
                         filesAndKeys;
    const QString version = QString("Pinwerk %1\n").arg(PINWERK_VERSION);
    // -1: the window opens; the program runs on.
    QTest::newRow("no file") << QStringList{} << -1 << ""
                             << ""
                             << "" << 0 << "";
    QTest::newRow("a file") << QStringList{"Museen.csv"} << -1 << ""
                            << ""
                            << "Museen" << 2 << "";
    QTest::newRow("a file after --") << QStringList{"--", "-Museen.csv"} << -1 << ""
                                     << ""
                                     << "-Museen" << 1 << "";
    QTest::newRow("a missing file") << QStringList{"Fehlt.csv"} << -1 << ""
                                    << ""
                                    << "" << 0 << "Datei %1/Fehlt.csv kann nicht geöffnet werden.";
    QTest::newRow("a folder") << QStringList{"."} << -1 << ""
                              << ""
                              << "" << 0 << "Datei %1 kann nicht geöffnet werden.";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << ""
                            << "" << 0 << "";
    QTest::newRow("-h with a file") << QStringList{"Museen.csv", "-h"} << 0 << help << ""
                                    << "" << 0 << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << ""
                               << "" << 0 << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << ""
                        << "" << 0 << "";
    QTest::newRow("an unknown option") << QStringList{"--farbe"} << 2 << ""
                                       << misuseText(QString::fromUtf8("unbekannte Option „--farbe“")) << "" << 0 << "";
    QTest::newRow("an unknown short option")
        << QStringList{"Museen.csv", "-x"} << 2 << "" << misuseText(QString::fromUtf8("unbekannte Option „-x“")) << ""
        << 0 << "";
    QTest::newRow("a value for a switch")
        << QStringList{"--version=2"} << 2 << "" << misuseText(QString::fromUtf8("ungültiger Aufruf")) << "" << 0 << "";
    QTest::newRow("two files") << QStringList{"Museen.csv", "Kirchen.csv"} << 2 << ""
                               << misuseText("zu viele Argumente") << "" << 0 << "";
  }

  void eachCallGetsItsAnswer() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    QFETCH(QString, categoryName);
    QFETCH(int, objects);
    QFETCH(QString, failure);

    const TempFolder folder;
    folder.write("Museen.csv", "Kunsthalle,Bilder,8.80717,53.07516,,,,\r\nÜberseemuseum,,8.81,53.08,,,,\r\n");
    folder.write("-Museen.csv", "Fockemuseum,,8.8,53.1,,,,\r\n");
    const QString here = QString::fromStdString(folder.path().string());

    const CommandLine commandLine = readCommandLine(QStringList{"/usr/bin/pinwerk"} + arguments);
    if (exitCode >= 0) {
      QVERIFY(commandLine.action != CommandLine::Action::Run);
      // The real program, with no display at all: these calls must not need one.
      QProcess program;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.remove("DISPLAY");
      environment.remove("WAYLAND_DISPLAY");
      environment.remove("QT_QPA_PLATFORM");
      program.setProcessEnvironment(environment);
      program.start(PINWERK_PROGRAM, arguments);
      QVERIFY(program.waitForFinished(10000));
      QCOMPARE(program.exitStatus(), QProcess::NormalExit);
      QCOMPARE(program.exitCode(), exitCode);
      QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), standardOutput);
      QCOMPARE(QString::fromUtf8(program.readAllStandardError()), standardError);
      return;
    }

    QCOMPARE(commandLine.action, CommandLine::Action::Run);
    ShownWindow window;
    window.form.KategorieEd.setFocus();
    if (commandLine.file) openNamedFile(window.form, *commandLine.file);
    TForm1& form = window.form;
    QCOMPARE(QString::fromStdString(form.KategorieEd.text()), categoryName);
    QCOMPARE(form.Memo.lines().count(), objects);
    QCOMPARE(form.ObjektCB.itemIndex(), objects > 0 ? 1 : -1);
    QCOMPARE(form.neuObjBtn.enabled(), objects > 0);
    QCOMPARE(form.aendernBtn.visible(), objects > 0);
    QCOMPARE(form.loeschenBtn.enabled(), objects > 0);
    if (objects == 0) QCOMPARE(form.ObjektCB.text(), kNeuMarker);
    QCOMPARE(form.speichernBtn.enabled(), false);
    const std::vector<std::string> failures =
        failure.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{*fromQString(failure.arg(here))};
    QCOMPARE(window.platform.failures, failures);
  }

  // The name the program was started by is the name its answers use.
  void answersUseTheProgramsOwnName() {
    const CommandLine misuse = readCommandLine({"./bin/pw", "--farbe"});
    QVERIFY(misuse.text.startsWith(QString::fromUtf8("pw: unbekannte Option „--farbe“\nAufruf: pw [OPTION]")));
  }

  // Opening from the command line is "Öffnen" after its dialog: the symbol beside the file is loaded, and
  // the file's folder becomes the current one, so that the next save lands there too.
  void aFileOpensWithItsSymbolFromItsFolder() {
    const TempFolder folder;
    std::filesystem::create_directory(folder.path() / "Bremen");
    folder.write("Bremen/Museen.csv", "Kunsthalle,Bilder,8.80717,53.07516,,,,\r\n");
    const QImage red = [] {
      QImage image(16, 16, QImage::Format_RGB32);
      image.fill(Qt::red);
      return image;
    }();
    QVERIFY(red.save(QString::fromStdString((folder.path() / "Bremen/Museen.bmp").string()), "BMP"));

    ShownWindow window;
    openNamedFile(window.form, "Bremen/../Bremen/Museen.csv");
    QCOMPARE(window.platform.failures, std::vector<std::string>{});
    QCOMPARE(std::filesystem::current_path(), folder.path() / "Bremen");
    QCOMPARE(window.form.OpenDialog.fileName(), folder.path() / "Bremen/Museen.csv");
    QCOMPARE(window.form.symbol.image().pixel(0, 0), qRgb(255, 0, 0));
  }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
