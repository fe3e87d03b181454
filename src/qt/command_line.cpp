// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line with QCommandLineParser; the answers are the program's own German texts.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "qt/file_dialogs.h"
#include "shell/window_parts.h"

namespace {

QString usageLine(const QString& program) {
  return QString("Aufruf: %1 [OPTION] [DATEI]\n       %1 --output ZIEL DATEI\n").arg(program);
}

// What the program reads and writes, what it keeps while it runs, and the keys of the text fields.
QString filesAndKeysText() {
  return QString::fromUtf8(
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
      "  Schließen des Fensters entfernt das Journal, wenn nichts ungespeichert bleibt.\n"
      "\n"
      "Tasten in den Textfeldern:\n"
      "  Strg+Z         die letzte Eingabe rückgängig machen\n"
      "  Strg+Y         sie wiederherstellen (auch Strg+Umschalt+Z)\n"
      "  In den Koordinatenfeldern geht beides über das Kontextmenü.\n");
}

QString helpText(const QString& program) {
  return usageLine(program) +
         QString::fromUtf8(
             "Favoriten-Kategorien für ein Navigationsprogramm bearbeiten: Objekte mit Name, Kommentar,\n"
             "Position und Adresse, gespeichert als csv-Datei mit einem Symbol.\n"
             "\n"
             "Mit DATEI öffnet Pinwerk diese Kategorie-Datei, wie es „Öffnen“ tut.\n"
             "\n"
             "Mit --output ZIEL liest Pinwerk DATEI ohne Fenster, wie „Öffnen“ es tut (eine\n"
             "Kategorie-Datei mit ihrem Symbol, GPX, KML oder eine Tabelle mit Kopfzeile), und\n"
             "schreibt sie nach ZIEL, wie „Speichern“ es tut: endet ZIEL auf .gpx oder .kml, als\n"
             "GPX- oder KML-Datei, sonst als Kategorie-Datei mit ihrem Symbol daneben. Der Bericht\n"
             "über das Gelesene steht auf der Standardfehlerausgabe. Eine Datei, die keine\n"
             "Kategorie-Datei ist, ersetzt Pinwerk dabei nicht.\n"
             "\n"
             "Optionen:\n"
             "  -h, --help          diese Hilfe zeigen und beenden\n"
             "  -v, --version       die Version zeigen und beenden\n"
             "      --output ZIEL   DATEI ohne Fenster nach ZIEL umwandeln\n"
             "\n"
             "Rückgabewert: 0 bei Erfolg, 1 wenn beim Umwandeln Lesen oder Schreiben scheitert,\n"
             "2 bei einem falschen Aufruf.\n") +
         filesAndKeysText();
}

CommandLine misuse(const QString& program, const QString& complaint) {
  CommandLine answer;
  answer.action = CommandLine::Action::Misuse;
  answer.text = QString("%1: %2\n").arg(program, complaint) + usageLine(program) +
                QString::fromUtf8("„%1 --help“ zeigt mehr.\n").arg(program);
  return answer;
}

QString programName(const QStringList& arguments) {
  const QString named = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return named.isEmpty() ? QString("pinwerk") : named;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
  const QString program = programName(arguments);

  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  const QCommandLineOption output(QStringList{"output"}, QString(), "ZIEL");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(output);
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return misuse(program, QString::fromUtf8("ungültiger Aufruf"));
    const QString dashes = unknown.first().size() == 1 ? "-" : "--";
    return misuse(program, QString::fromUtf8("unbekannte Option „%1%2“").arg(dashes, unknown.first()));
  }

  CommandLine answer;
  if (parser.isSet(help)) {
    answer.action = CommandLine::Action::Help;
    answer.text = helpText(program);
  } else if (parser.isSet(version)) {
    answer.action = CommandLine::Action::Version;
    answer.text = QString("Pinwerk %1\n").arg(PINWERK_VERSION);
  } else if (parser.positionalArguments().size() > 1) {
    return misuse(program, QString("zu viele Argumente"));
  } else if (parser.isSet(output) && parser.positionalArguments().isEmpty()) {
    return misuse(program, QString::fromUtf8("--output ZIEL braucht eine DATEI, die umgewandelt wird"));
  } else if (parser.isSet(output) && parser.value(output).isEmpty()) {
    return misuse(program, QString::fromUtf8("das ZIEL von --output ist leer"));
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
    if (!qEnvironmentVariableIsEmpty(variable)) return std::nullopt;
  }
  const QString program = programName(arguments);
  CommandLine answer;
  answer.action = CommandLine::Action::NoDisplay;
  answer.text = QString::fromUtf8(
                    "%1: Das Fenster kann nicht geöffnet werden: es gibt keine Anzeige (weder DISPLAY noch "
                    "WAYLAND_DISPLAY ist gesetzt).\n"
                    "Ohne Anzeige wandelt „%1 --output ZIEL DATEI“ eine Datei um; „%1 --help“ zeigt mehr.\n")
                    .arg(program);
  return answer;
}

int answerWithoutWindow(const CommandLine& commandLine) {
  const bool misuse = commandLine.action == CommandLine::Action::Misuse;
  const bool toError = misuse || commandLine.action == CommandLine::Action::NoDisplay;
  const QByteArray bytes = commandLine.text.toLocal8Bit();
  std::FILE* stream = toError ? stderr : stdout;
  const auto size = static_cast<std::size_t>(bytes.size());
  if (std::fwrite(bytes.constData(), 1, size, stream) != size || std::fflush(stream) != 0) return 1;
  if (misuse) return 2;
  return toError ? 1 : 0;
}

void openNamedFile(TForm1& form, const QString& file) {
  // The open dialog hands over a full path; a name given relative to the current folder becomes one.
  const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(file));
  StartdateiOeffnen(categoryFileParts(form), fromQtPath(path));
}
