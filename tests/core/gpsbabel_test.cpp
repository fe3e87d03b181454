// SPDX-License-Identifier: GPL-3.0-or-later
// Real clients of the export and a real source for the import: GPSBabel reads what we write, and what
// it writes opens as the same objects; xmllint finds our GPX valid against the GPX 1.1 schema.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/window_parts.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace {

// Lines with comments throughout: GPSBabel gives a point without a comment its name as comment.
const char* const kCategory =
    "Fernsehturm,Aussicht; oben,13.40495,52.52001,10178,Berlin,Panoramastraße,1A\r\n"
    "Opernhaus,Sydney; am Hafen,151.21529,-33.85678,,,,\r\n"
    "Freiheitsstatue,Liberty Island,-74.0445,40.68925,,,,\r\n"
    "Café Müller,Kuchen & Kaffee,-0.5,-12.25,,,,\r\n";

// One row of GPSBabel's "unicsv": fields separated by ",", text fields in double quotes.
std::vector<std::string> fieldsOf(const std::string& row) {
  // Starting with one empty field keeps back() valid from the first character on; an empty row
  // gives one empty field.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // This test has to come before the one for a single quote, which would otherwise end the
    // quoted text. The row "a ""b"", c",5 gives the two fields a "b", c and 5.
    if (row[i] == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (row[i] == '"') {
      quoted = !quoted;
    } else if (row[i] == ',' && !quoted) {
      // A comma at the very end still opens a field, so an empty last column is kept.
      fields.emplace_back();
    } else {
      fields.back() += row[i];
    }
  }
  return fields;
}

// The rows of GPSBabel's reading of a file, as name | comment | latitude | longitude | notes, the
// numbers as GPSBabel writes them with six decimals.
std::vector<std::string> gpsbabelRows(const std::string& format, const std::string& path) {
  QProcess babel;
  // The "-" after -F sends the result to standard output, where it is read below. The arguments go
  // over as a list without a shell, so a path needs no quoting.
  babel.start("gpsbabel",
              {"-i", QString::fromStdString(format), "-f", QString::fromStdString(path), "-o", "unicsv", "-F", "-"});
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_TRUE(babel.waitForFinished(30000));
  EXPECT_EQ(babel.exitCode(), 0) << babel.readAllStandardError().toStdString();
  const QStringList lines =
      QString::fromUtf8(babel.readAllStandardOutput()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
  std::vector<std::string> rows;
  // Without output there is no header to read; the empty result then fails the comparison in the
  // calling test.
  if (lines.isEmpty()) return rows;
  const std::vector<std::string> header = fieldsOf(lines[0].toStdString());
  const std::vector<std::string> columns = {"No", "Latitude", "Longitude", "Name", "Description"};
  // The indexes below rely on this order of columns. Further columns may follow, and the size is
  // tested first so that equal() does not run past a shorter header.
  EXPECT_TRUE(header.size() >= columns.size() && std::equal(columns.begin(), columns.end(), header.begin()));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    std::vector<std::string> f = fieldsOf(lines[i].toStdString());
    // The notes are the sixth field and may be missing; padding makes them empty, so that such a
    // row ends in " | ".
    f.resize(6);
    // GPSBabel's columns put the position before the name, hence the changed order of the indexes.
    rows.push_back(f[3] + " | " + f[4] + " | " + f[1] + " | " + f[2] + " | " + f[5]);
  }
  return rows;
}

// Returns nothing so that ASSERT can be used; a fatal failure ends this function, not the test
// that called it.
void convert(const std::string& from, const std::string& in, const std::string& to, const std::string& out) {
  QProcess babel;
  babel.start("gpsbabel", {"-i", QString::fromStdString(from), "-f", QString::fromStdString(in), "-o",
                           QString::fromStdString(to), "-F", QString::fromStdString(out)});
  ASSERT_TRUE(babel.waitForFinished(30000));
  ASSERT_EQ(babel.exitCode(), 0) << babel.readAllStandardError().toStdString();
}

class Gpsbabel : public ::testing::Test {
 protected:
  TempFolder folder;
  TestWindow window;

  void SetUp() override {
    // A fatal failure here keeps the test body from running, so a missing tool shows up as this
    // one message and not as a series of failed comparisons.
    ASSERT_EQ(std::system("gpsbabel -V >/dev/null 2>&1"), 0)
        << "gpsbabel is missing: scripts/install-deps.sh installs it";
    folder.write("Ausflug.csv", de(kCategory));
    open(window, "Ausflug.csv");
  }

  // Takes the window as a parameter because the tests also open converted files in windows of
  // their own.
  void open(TestWindow& target, const std::string& name) {
    target.platform.answerNextDialog(folder.file(name));
    target.form.ladenBtn.click();
    ASSERT_TRUE(target.platform.failures.empty());
  }

  // Exports the category as loaded, without modifying it first, which is why it does not go
  // through the button.
  void exportAs(const std::string& name) {
    window.platform.answerNextDialog(folder.file(name));
    KategorieSpeichern(categoryFileParts(window.form));
    ASSERT_TRUE(window.platform.failures.empty());
  }
};

TEST_F(Gpsbabel, ReadsOurGpxAndKmlAsTheSameNamesCommentsAndPositions) {
  exportAs("Ausflug.gpx");
  exportAs("Ausflug.kml");
  // Six decimals pad the numbers without changing them: 52.52001 becomes 52.520010. The rows keep
  // the order of the category.
  const std::vector<std::string> expected = {
      "Fernsehturm | Aussicht; oben | 52.520010 | 13.404950 | ",
      "Opernhaus | Sydney; am Hafen | -33.856780 | 151.215290 | ",
      "Freiheitsstatue | Liberty Island | 40.689250 | -74.044500 | ",
      "Café Müller | Kuchen & Kaffee | -12.250000 | -0.500000 | ",
  };
  EXPECT_EQ(gpsbabelRows("kml", folder.file("Ausflug.kml")), expected);
  // From GPX the address comes back too, as the waypoint's description.
  std::vector<std::string> withAddress = expected;
  // Only the first object has an address. Its row already ends in "| ", so the notes can simply be
  // appended.
  withAddress[0] += "Panoramastraße 1A, 10178 Berlin";
  EXPECT_EQ(gpsbabelRows("gpx", folder.file("Ausflug.gpx")), withAddress);
}

TEST_F(Gpsbabel, ItsGpxAndKmlOpenAsTheSameObjects) {
  exportAs("Ausflug.gpx");
  convert("gpx", folder.file("Ausflug.gpx"), "gpx", folder.file("Babel.gpx"));
  // The KML is made from our GPX as well, so this step tries GPSBabel's way of writing KML and not
  // ours.
  convert("gpx", folder.file("Ausflug.gpx"), "kml", folder.file("Babel.kml"));

  TestWindow fromGpx;
  open(fromGpx, "Babel.gpx");
  // Equal to the category we started from, with street, number, postcode and town back in their
  // separate fields.
  EXPECT_EQ(fromGpx.form.Memo.lines().text(), de(kCategory));

  // GPSBabel's KML carries no address.
  TestWindow fromKml;
  open(fromKml, "Babel.kml");
  // Only the first line differs from kCategory: its four address fields are empty.
  EXPECT_EQ(fromKml.form.Memo.lines().text(), de("Fernsehturm,Aussicht; oben,13.40495,52.52001,,,,\r\n"
                                                 "Opernhaus,Sydney; am Hafen,151.21529,-33.85678,,,,\r\n"
                                                 "Freiheitsstatue,Liberty Island,-74.0445,40.68925,,,,\r\n"
                                                 "Café Müller,Kuchen & Kaffee,-0.5,-12.25,,,,\r\n"));
}

TEST(GpxSchema, OurGpxIsValidGpx11WithItsOwnElementsAndLongitude180) {
  ASSERT_EQ(std::system("xmllint --version >/dev/null 2>&1"), 0)
      << "xmllint is missing: scripts/install-deps.sh installs it";
  std::ifstream file(std::filesystem::path(PINWERK_TEST_DATA) / "import" / "round_trip.csv", std::ios::binary);
  std::ostringstream category;
  // Adds the edge values to the objects of the fixture. The schema allows longitudes from -180 up
  // to but not including 180, so the file is valid only if 180 is written as -180. The fixture has
  // to end with a line break, or this line would run into its last one.
  category << file.rdbuf() << "Datumsgrenze,,180,-90,,,,\r\n";
  TempFolder folder;
  folder.write("Alle.csv", category.str());
  TestWindow window;
  window.platform.answerNextDialog(folder.file("Alle.csv"));
  window.form.ladenBtn.click();
  window.platform.answerNextDialog(folder.file("Alle.gpx"));
  KategorieSpeichern(categoryFileParts(window.form));
  ASSERT_TRUE(window.platform.failures.empty());

  QProcess xmllint;
  // With --noout the document itself is not printed, so the error output holds what the schema
  // check has to say.
  xmllint.start("xmllint", {"--noout", "--schema", QString(PINWERK_TEST_DATA) + "/schema/gpx11.xsd",
                            QString::fromStdString(folder.file("Alle.gpx"))});
  ASSERT_TRUE(xmllint.waitForFinished(30000));
  // The exit code is 0 only if the file is well-formed and matches the schema; otherwise the
  // messages name the offending element.
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

}  // namespace
