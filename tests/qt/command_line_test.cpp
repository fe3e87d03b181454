// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each kind of call answers, with which exit code, and what the window shows.
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "category/selector_entries.h"
#include "qt/command_line.h"
#include "qt/qt_text.h"
#include "support/shown_window.h"
#include "support/temp_folder.h"
#include "text/messages.h"

namespace {

// The usage text with the program's name filled in at both of its places. Help prints it on
// standard output, a misuse on standard error, so the expectations for both are built from it.
const QString kUsage = fillQtMessage(messages::kUsage, {"pinwerk", "pinwerk"});

// A category with an address of the German shape, which GPX and KML carry there and back.
const QByteArray kMuseen =
    "Kunsthalle,Bilder,8.80717,53.07516,,,,\r\n\xDC"
    "berseemuseum,,8.81,53.08,28195,Bremen,Bahnhofsplatz,13\r\n";
// The first line holds the words Breite and Laenge, but also real coordinates at the places where
// a category has them (8.8 and 53.1), so it must count as an object and not as a heading.
const QByteArray kSpalten = "Breite,Laenge,8.8,53.1,,,,\r\nTurm,alt,13.5,52.5,,,,\r\n";
// A true table: separated by semicolons, headed by column names in UTF-8, with the latitude before
// the longitude and a column Baujahr that a category has no place for.
const QByteArray kKirchen = "Name;Breite;L\xC3\xA4nge;Baujahr\r\nDom;53.075310;8.809510;1042\r\n";
// A control character, which XML cannot hold, in a name.
const QByteArray kSteuer = "Tu\x01rm,,8.8,53.1,,,,\r\n";

// A 2 x 1 picture as the symbol beside the category: written again unchanged.
QByteArray symbolBytes() {
  // The picture is encoded in memory and comes out the same on each call, so one function can
  // supply both the file laid into the folder and the bytes expected of its copy.
  QImage image(2, 1, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return buffer.data();
}

// The whole answer to a wrong call: the complaint after the program's name, then the usage, then
// the pointer to more help. Rows compare it exactly, so a change in any of the three parts shows.
QString misuseText(const QString& complaint) {
  return "pinwerk: " + complaint + "\n" + kUsage + fillQtMessage(messages::kMoreHelp, {"pinwerk"});
}

// Starts the real program with no display at all, in `folder` where one is given.
void runWithoutDisplay(QProcess& program, const QStringList& arguments, const QString& folder = QString()) {
  // The child gets a copy of the test's own environment without the display variables.
  // QT_QPA_PLATFORM has to go too: a test run under a platform such as offscreen would otherwise
  // hand it down, and the child could open a window without a display.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  program.setProcessEnvironment(environment);
  if (!folder.isEmpty()) program.setWorkingDirectory(folder);
  // Environment and working directory must be set before this call, as they take effect at the
  // start. It does not wait for the end; the caller does that with waitForFinished.
  program.start(PINWERK_PROGRAM, arguments);
}

}  // namespace

// Answers that need no window are checked by running the real program as a child process, because
// only there can the display be taken away. Calls that open the window are replayed inside the
// test: readCommandLine reads the arguments, openNamedFile loads the file into a ShownWindow, and
// the form and the failures recorded by its platform are compared. Qt Test calls a slot once for
// each row of the slot of the same name ending in _data.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: the arguments after the program's name; the exit code and the two outputs for calls that
  // end without a window; for calls that open the window, the category it shows and the failure report.
  void eachCallGetsItsAnswer_data() {
    // The values of each row below must follow this order and these types, and QFETCH asks for
    // them by the same names.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    QTest::addColumn<QString>("categoryName");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QString>("failure");

    const QString help = kUsage + toQString(messages::kHelp);
    const QString version = QString("Pinwerk %1\n").arg(PINWERK_VERSION);
    // -1: the window opens; the program runs on.
    QTest::newRow("no file") << QStringList{} << -1 << ""
                             << ""
                             << "" << 0 << "";
    // Two objects, as the Museen.csv written by the test has two lines; the category's name is the
    // file's name without its extension.
    QTest::newRow("a file") << QStringList{"Museen.csv"} << -1 << ""
                            << ""
                            << "Museen" << 2 << "";
    // After "--" a leading hyphen belongs to the file's name; before it, the argument would be
    // read as options, as the row with -x shows.
    QTest::newRow("a file after --") << QStringList{"--", "-Museen.csv"} << -1 << ""
                                     << ""
                                     << "-Museen" << 1 << "";
    // The name is given relative but reported with its full path; %1 stands for the test's folder.
    // The window still opens and stays empty.
    QTest::newRow("a missing file") << QStringList{"Fehlt.csv"} << -1 << ""
                                    << ""
                                    << "" << 0 << "Datei %1/Fehlt.csv kann nicht geöffnet werden.";
    // The single dot is resolved before it is reported: the message names the folder itself, with
    // no "/." at its end.
    QTest::newRow("a folder") << QStringList{"."} << -1 << ""
                              << ""
                              << "" << 0 << "Datei %1 kann nicht geöffnet werden.";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << ""
                            << "" << 0 << "";
    // Help wins over a file named in the same call: no window opens and the exit code is 0.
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
    // Museen.gpx is taken as the value of --output, so no file to convert is left.
    QTest::newRow("--output without a file")
        << QStringList{"--output", "Museen.gpx"} << 2 << ""
        << misuseText(QString::fromUtf8("--output ZIEL braucht eine DATEI, die umgewandelt wird")) << "" << 0 << "";
    // Here --output comes last and finds no value at all, which gives the general complaint. An
    // empty value, as in "--output=", has a complaint of its own.
    QTest::newRow("--output without a target") << QStringList{"Museen.csv", "--output"} << 2 << ""
                                               << misuseText(QString::fromUtf8("ungültiger Aufruf")) << "" << 0 << "";
    // The same arguments as in the row "a file", but run as a real process. The call is well
    // formed and only cannot be carried out, so the exit code is 1 and no usage follows; 2 is kept
    // for misuse.
    QTest::newRow("the window with no display")
        << QStringList{"Museen.csv"} << 1 << ""
        << QString::fromUtf8(
               "pinwerk: Das Fenster kann nicht geöffnet werden: es gibt keine Anzeige (weder DISPLAY noch "
               "WAYLAND_DISPLAY ist gesetzt).\nOhne Anzeige wandelt „pinwerk --output ZIEL DATEI“ eine Datei um; "
               "„pinwerk --help“ zeigt mehr.\n")
        << "" << 0 << "";
    QTest::newRow("--output with an empty target")
        << QStringList{"--output=", "Museen.csv"} << 2 << ""
        << misuseText(QString::fromUtf8("das ZIEL von --output ist leer")) << "" << 0 << "";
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
    // Only the number of lines counts for the rows: two objects here, one in the next file.
    folder.write("Museen.csv", "Kunsthalle,Bilder,8.80717,53.07516,,,,\r\nÜberseemuseum,,8.81,53.08,,,,\r\n");
    folder.write("-Museen.csv", "Fockemuseum,,8.8,53.1,,,,\r\n");
    const QString here = QString::fromStdString(folder.path().string());

    // As in argv, the first entry is the program's own path and not an argument.
    const CommandLine commandLine = readCommandLine(QStringList{"/usr/bin/pinwerk"} + arguments);
    if (exitCode >= 0) {
      // The real program, with no display at all: these calls must not need one.
      QProcess program;
      runWithoutDisplay(program, arguments);
      // The limit of ten seconds also catches a program that wrongly opens a window and runs on:
      // the test fails instead of hanging.
      QVERIFY(program.waitForFinished(10000));
      // Checked before the exit code, which means nothing after a crash.
      QCOMPARE(program.exitStatus(), QProcess::NormalExit);
      QCOMPARE(program.exitCode(), exitCode);
      QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), standardOutput);
      QCOMPARE(QString::fromUtf8(program.readAllStandardError()), standardError);
      return;
    }

    QCOMPARE(commandLine.action, CommandLine::Action::Run);
    ShownWindow window;
    window.form.KategorieEd.setFocus();
    // Without a file nothing is opened, and the checks below then describe the window's starting
    // state, the same as after a file that could not be opened.
    if (commandLine.file) openNamedFile(window.form, *commandLine.file);
    TForm1& form = window.form;
    QCOMPARE(QString::fromStdString(form.KategorieEd.text()), categoryName);
    QCOMPARE(form.Memo.lines().count(), objects);
    // After loading, the entry at index 1 is selected; with no objects nothing is selected (-1)
    // and the selector shows the marker text instead.
    QCOMPARE(form.ObjektCB.itemIndex(), objects > 0 ? 1 : -1);
    QCOMPARE(form.neuObjBtn.enabled(), objects > 0);
    QCOMPARE(form.aendernBtn.visible(), objects > 0);
    QCOMPARE(form.loeschenBtn.enabled(), objects > 0);
    if (objects == 0) QCOMPARE(form.ObjektCB.text(), kNeuMarker);
    QCOMPARE(form.speichernBtn.enabled(), false);
    // An empty text in the row means no report at all, so it must become an empty list and not a
    // list with one empty message.
    const std::vector<std::string> failures =
        failure.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{*fromQString(failure.arg(here))};
    QCOMPARE(window.platform.failures, failures);
  }

  // Conversions with the real program and no display at all. Each row: the calls in order, each with
  // its arguments, exit code and standard error ("%1" the folder); then the files that must hold
  // exactly these bytes afterwards.
  void conversionsWithoutAWindow_data() {
    // The first three columns run in parallel, one entry for each call, and so do the last two,
    // one content for each file. The test indexes them together, so lists of unequal length would
    // read past an end.
    QTest::addColumn<QList<QStringList>>("calls");
    QTest::addColumn<QList<int>>("exitCodes");
    QTest::addColumn<QStringList>("standardErrors");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<QByteArray>>("contents");

    const QString nothingReplaced = QString::fromUtf8("In keinem Objekt mussten Zeichen ersetzt werden.\n");
    // The second call reads what the first one wrote. The export is silent, the import reports its
    // count, and the source is compared as well to show that it was left alone.
    QTest::newRow("a category to GPX and back, symbol and all")
        << QList<QStringList>{{"--output", "Museen.gpx", "Museen.csv"}, {"--output", "Kopie/Museen.csv", "Museen.gpx"}}
        << QList<int>{0, 0} << QStringList{"", "2 Objekte gelesen.\n\n" + nothingReplaced}
        << QStringList{"Kopie/Museen.csv", "Museen.csv"} << QList<QByteArray>{kMuseen, kMuseen};
    // The second target has no extension, and the category is expected under Kopie/Museen.csv.
    QTest::newRow("a category to KML and back")
        << QList<QStringList>{{"--output", "Museen.kml", "Museen.csv"}, {"--output", "Kopie/Museen", "Museen.kml"}}
        << QList<int>{0, 0} << QStringList{"", "2 Objekte gelesen.\n\n" + nothingReplaced}
        << QStringList{"Kopie/Museen.csv"} << QList<QByteArray>{kMuseen};
    // The target is called Neu.csv, yet the symbol arrives as Museen.bmp: it keeps its own name
    // and does not take the target's.
    QTest::newRow("a category to a category: its bytes and its symbol")
        << QList<QStringList>{{"--output", "Kopie/Neu.csv", "Museen.csv"}} << QList<int>{0} << QStringList{""}
        << QStringList{"Kopie/Neu.csv", "Kopie/Museen.bmp"} << QList<QByteArray>{kMuseen, symbolBytes()};
    QTest::newRow("a category whose first line names columns stays one")
        << QList<QStringList>{{"--output", "Kopie/Spalten.csv", "Spalten.csv"}} << QList<int>{0} << QStringList{""}
        << QStringList{"Kopie/Spalten.csv"} << QList<QByteArray>{kSpalten};
    // Columns are matched by their headings: latitude 53.075310 and longitude 8.809510 come out as
    // 8.80951,53.07531, longitude first and without the trailing zeros, and the year 1042 is
    // dropped.
    QTest::newRow("a table, and the report says so")
        << QList<QStringList>{{"--output", "Kopie/Kirchen.csv", "Kirchen.csv"}} << QList<int>{0}
        << QStringList{"1 Objekt gelesen.\n\nDie Datei wurde als Tabelle gelesen: ihre erste Zeile nennt die Spalten. "
                       "Sie ist keine Kategorie-Datei.\n\n" +
                       nothingReplaced}
        << QStringList{"Kopie/Kirchen.csv", "Kirchen.csv"}
        << QList<QByteArray>{"Dom,,8.80951,53.07531,,,,\r\n", kKirchen};
    // The replacement happens on export, so only the first call reports it. The GPX file already
    // holds the blank, and the import finds nothing left to replace.
    QTest::newRow("a control character becomes a blank, and the export says so")
        << QList<QStringList>{{"--output", "Steuer.gpx", "Steuer.csv"}, {"--output", "Kopie/Steuer.csv", "Steuer.gpx"}}
        << QList<int>{0, 0}
        << QStringList{QString::fromUtf8("Die Kategorie wurde exportiert.\n\nSteuerzeichen, die XML nicht aufnehmen "
                                         "kann, wurden durch Leerzeichen ersetzt in:\n„Tu rm“\n"),
                       "1 Objekt gelesen.\n\n" + nothingReplaced}
        << QStringList{"Kopie/Steuer.csv", "Steuer.csv"} << QList<QByteArray>{"Tu rm,,8.8,53.1,,,,\r\n", kSteuer};
    QTest::newRow("a missing file") << QList<QStringList>{{"--output", "Kopie/Fehlt.csv", "Fehlt.csv"}} << QList<int>{1}
                                    << QStringList{QString::fromUtf8(
                                           "Datei %1/Fehlt.csv kann nicht geöffnet werden.\n")}
                                    << QStringList{} << QList<QByteArray>{};
    QTest::newRow("a target in no folder")
        << QList<QStringList>{{"--output", "Nirgends/Museen.gpx", "Museen.csv"}} << QList<int>{1}
        << QStringList{"Datei %1/Nirgends/Museen.gpx kann nicht erstellt werden.\n"} << QStringList{}
        << QList<QByteArray>{};
    // The closing tag does not match the open wpt. It ends at character 16 (5 for gpx, 5 for wpt,
    // 6 for the closing tag), the column the message names.
    QTest::newRow("broken XML") << QList<QStringList>{{"--output", "Kopie/Kaputt.csv", "Kaputt.gpx"}} << QList<int>{1}
                                << QStringList{QString::fromUtf8(
                                       "Datei %1/Kaputt.gpx ist keine gültige XML-Datei (Zeile 1, Spalte 16)\n")}
                                << QStringList{} << QList<QByteArray>{};
    // The first call reads the table and reports that before it refuses to write; the second has a
    // proper category as its source and gives the refusal alone. Both exit with 1 and leave the
    // table's bytes as they were.
    QTest::newRow("a table is not replaced, not even by its own category")
        << QList<QStringList>{{"--output", "Kirchen.csv", "Kirchen.csv"}, {"--output", "Kirchen.csv", "Museen.csv"}}
        << QList<int>{1, 1}
        << QStringList{"1 Objekt gelesen.\n\nDie Datei wurde als Tabelle gelesen: ihre erste Zeile nennt die Spalten. "
                       "Sie ist keine Kategorie-Datei.\n\n" +
                           nothingReplaced + "Datei %1/Kirchen.csv ist keine Kategorie-Datei und wird nicht ersetzt.\n",
                       "Datei %1/Kirchen.csv ist keine Kategorie-Datei und wird nicht ersetzt.\n"}
        << QStringList{"Kirchen.csv"} << QList<QByteArray>{kKirchen};
  }

  void conversionsWithoutAWindow() {
    QFETCH(QList<QStringList>, calls);
    QFETCH(QList<int>, exitCodes);
    QFETCH(QStringList, standardErrors);
    QFETCH(QStringList, files);
    QFETCH(QList<QByteArray>, contents);

    const TempFolder folder;
    // The target folder has to exist beforehand: a conversion into a folder that does not exist
    // fails, as the row with Nirgends expects.
    std::filesystem::create_directory(folder.path() / "Kopie");
    folder.write("Museen.csv", kMuseen.toStdString());
    // The symbol belongs to Museen.csv by sharing its name up to the extension.
    folder.write("Museen.bmp", symbolBytes().toStdString());
    folder.write("Spalten.csv", kSpalten.toStdString());
    folder.write("Kirchen.csv", kKirchen.toStdString());
    folder.write("Steuer.csv", kSteuer.toStdString());
    folder.write("Kaputt.gpx", "<gpx><wpt></gpx>");
    const QString here = QString::fromStdString(folder.path().string());

    // All calls of a row share one folder but run as separate processes, so nothing passes between
    // them except the files.
    for (qsizetype i = 0; i < calls.size(); ++i) {
      QProcess program;
      runWithoutDisplay(program, calls[i], here);
      QVERIFY(program.waitForFinished(10000));
      QCOMPARE(program.exitStatus(), QProcess::NormalExit);
      QCOMPARE(QString::fromUtf8(program.readAllStandardError()), standardErrors[i].arg(here));
      // Standard output stays empty even on success; reports go to standard error together with
      // the failures.
      QCOMPARE(program.readAllStandardOutput(), QByteArray());
      QCOMPARE(program.exitCode(), exitCodes[i]);
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
      // Compared as raw bytes, since a category holds single-byte characters such as 0xDC that
      // would not survive being decoded as UTF-8.
      QCOMPARE(QByteArray::fromStdString(folder.read(files[i].toStdString())), contents[i]);
    }
    // Rows that list no files are the failing ones: they must not leave even a partly written
    // target behind.
    if (files.isEmpty()) QVERIFY(std::filesystem::is_empty(folder.path() / "Kopie"));
  }

  // The name the program was started by is the name its answers use.
  void answersUseTheProgramsOwnName() {
    // The folder is cut off the path: "./bin/pw" answers as "pw", in the complaint and in the
    // usage alike.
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
    // Checked at once, because a picture that was not written would otherwise look like a symbol
    // that was not loaded.
    QVERIFY(red.save(QString::fromStdString((folder.path() / "Bremen/Museen.bmp").string()), "BMP"));

    ShownWindow window;
    // The path takes a detour through "..", so the comparisons below also show that it is resolved
    // before it is stored.
    openNamedFile(window.form, "Bremen/../Bremen/Museen.csv");
    QCOMPARE(window.platform.failures, std::vector<std::string>{});
    // The current folder belongs to the whole process, so this change outlasts the window and
    // holds for whatever runs afterwards.
    QCOMPARE(std::filesystem::current_path(), folder.path() / "Bremen");
    QCOMPARE(window.form.OpenDialog.fileName(), folder.path() / "Bremen/Museen.csv");
    QCOMPARE(window.form.symbol.image().pixel(0, 0), qRgb(255, 0, 0));
  }
};

// Supplies main with the application object that the in-process windows need. The moc file is
// included below because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
