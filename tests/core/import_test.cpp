// SPDX-License-Identifier: GPL-3.0-or-later
// Opening GPX, KML and tables through "Öffnen": the object lines they give, the report, hostile files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "category/file_kinds.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace fs = std::filesystem;

namespace {

std::string fixture(const std::string& name) {
  std::ifstream file(fs::path(PINWERK_TEST_DATA) / "import" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class Import : public ::testing::Test {
 protected:
  TempFolder folder;
  TestWindow window;
  TForm1& form = window.form;
  ScriptedPlatform& platform = window.platform;

  void open(const std::string& name, const std::string& bytes) {
    folder.write(name, bytes);
    platform.answerNextDialog(folder.file(name));
    form.ladenBtn.click();
  }

  std::string lastMessage() const { return platform.messages.empty() ? std::string() : platform.messages.back().text; }
};

struct ImportCase {
  const char* fixture;
  const char* lines;  // UTF-8 source text; the category holds it in Windows-1252
};

TEST_F(Import, EachKindGivesTheObjectLinesTheDecimalPanelWouldCompose) {
  const ImportCase cases[] = {
      // GPX 1.0: "cmt" is the comment; a "desc" of its own stands behind it, or is the comment.
      {"gpx10_waypoints.gpx",
       "Fernsehturm,Aussicht; oben; nicht der Kommentar,13.40495,52.52000,,,,\r\n"
       "Opera House,nur eine Beschreibung,151.21529,-33.85678,,,,\r\n"},
      // GPX 1.1: a "desc" of the German address shape is the address; extensions are not read.
      {"gpx11_address.gpx",
       "Pergamonmuseum; Eingang,Museumsinsel,13.39852,52.52183,10178,Berlin,Bodestraße,1-3\r\n"
       "Liberty,Liberty Island; New York,-74.04450,40.68924,,,,\r\n"
       "Brücke,Stahl,7.135,51.16055,42659,Solingen,,\r\n"},
      // Our own fields first; then a "desc" that repeats the comment adds nothing, one of an address's
      // shape (four-digit postcodes too) is the address, and any other one is kept behind the comment.
      {"gpx_description_kept.gpx",
       "Stephansdom,Dom,16.37347,48.20849,1010,Wien,Stephansplatz,1\r\n"
       "MASP,Museum; Avenida Paulista 1578; São Paulo,-46.65571,-23.5614,,,,\r\n"
       "Big Ben,Uhr,-0.12458,51.50073,,,,\r\n"
       "Bundeshaus,Parlament; Bundesplatz 3; 3005 Bern,7.44412,46.94657,3005,Bern,,\r\n"},
      // Without waypoints the track and route points, in file order.
      {"gpx_route_and_track.gpx", "T1,,8.5,47.1,,,,\r\n,,8.6,47.2,,,,\r\nR1,Start,11.5,48.1,,,,\r\n"},
      {"gpx_waypoints_win_over_track.gpx", "Marienplatz,,11.57612,48.13715,,,,\r\n"},
      {"gpx_outside_windows1252.gpx",
       "?ód?,Stadt ?,19.45721,51.75944,,,,\r\nCafé Größe,€ – „gut“,8,50,,,,\r\nNirgendwo,,,,,,,\r\n"},
      // KML: placemarks with a point in folders; markup and references out of the description; the
      // altitude dropped; an address of another shape kept whole in the street.
      {"folders.kml",
       "Alexanderplatz,,13.41305,52.52192,,,,\r\n"
       "Pergamonmuseum,Antike & Orient Di–So,13.39852,52.52183,10178,Berlin,Bodestraße,1\r\n"
       "Gedächtniskirche,Turm; alt,13.33509,52.50466,,,Breitscheidplatz; Berlin,\r\n"},
      // In KML our own comment too; a description and an address that another program changed are kept.
      {"kml_description_changed.kml",
       "Stephansdom,Dom; Dom mit Turm; Stephansplatz 3; 1010 Wien,16.37347,48.20849,1010,Wien,Stephansplatz,1\r\n"},
      // Without any point placemark, the points of lines and tracks, named after their placemark.
      {"kml_lines_and_tracks.kml",
       "Weg,,13.1,52.1,,,,\r\nWeg,,13.2,52.2,,,,\r\nWeg,,13.3,52.3,,,,\r\nSpur,,8.5,47.1,,,,\r\nSpur,,8.6,47.2,,,,"
       "\r\n"},
      // The point of a multi-geometry; then lines are not taken.
      {"kml_multigeometry.kml", "Brücke mit Weg,zwei Teile,9.15,48.15,,,,\r\n"},
      // Decomposed umlauts are composed; a file that is UTF-8 but for one byte is Windows-1252 whole.
      {"decomposed.csv", "München,,11.57612,48.13715,,München,,\r\n"},
      {"utf8_but_one_byte.csv", "KÃ¶ln,,6.95828,50.94127,,,,\r\nCafé,,11.5,48.1,,,,\r\n"},
      // UTF-8 with a byte-order mark, English names, quoted commas, an empty row left out.
      {"english_bom_quoted.csv",
       "Müller; Bäckerei,Brot; Brötchen,11.57612,48.13715,80331,München,Marienplatz,\r\n"
       "Hofbräuhaus,,11.57972,48.13761,80331,München,Platzl,\r\n"
       "Ohne Position,,,,,,,\r\n"},
      // Windows-1252, semicolons, decimal commas, German names.
      {"german_semicolon.csv",
       "Kölner Dom,Höhe 157 m,6.95828,50.94127,50667,Köln,Domkloster,4\r\nSüdpol,kalt,0,-90,,,,\r\n"},
      // Tabs; a quoted line break becomes a blank, doubled quotes one quote.
      {"tabs.txt", "zwei Zeilen,mit \"Zitat\",-2.25,1.5,,,,\r\n"},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    TestWindow fresh;
    fresh.platform.answerNextDialog(std::string(PINWERK_TEST_DATA) + "/import/" + c.fixture);
    fresh.form.ladenBtn.click();
    EXPECT_TRUE(fresh.platform.failures.empty()) << (fresh.platform.failures.empty() ? "" : fresh.platform.failures[0]);
    EXPECT_EQ(fresh.form.Memo.lines().text(), de(c.lines));
  }
}

// Cells with degree marks, primes and hemisphere letters are read as a paste reads them; a letter of
// the other axis or a sign beside a letter gives no position.
TEST_F(Import, TableCellsWrittenAsPeopleWriteCoordinatesGiveTheirPosition) {
  const ImportCase cases[] = {
      {"marked_coordinates.csv",
       "Minuten,,-78.50833,-1.234,,,,\r\n"
       "Buchstaben,,36.8,-0.134,,,,\r\n"
       "Gradzeichen,,-78.5,-1.234,,,,\r\n"
       "Sekunden,,13.405,52.52,,,,\r\n"
       "Komma,,13.405,52.52,,,,\r\n"
       "Achse vertauscht,,,,,,,\r\n"
       "Widerspruch,,,,,,,\r\n"},
      // Windows-1252: the typographic quotes as minute and second marks; a geocaching listing's cells.
      {"marked_coordinates_windows1252.csv", "Marienplatz,,11.57611,48.13713,,,,\r\nCache,,11.57611,48.13713,,,,\r\n"},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    TestWindow fresh;
    fresh.platform.answerNextDialog(std::string(PINWERK_TEST_DATA) + "/import/" + c.fixture);
    fresh.form.ladenBtn.click();
    EXPECT_TRUE(fresh.platform.failures.empty());
    EXPECT_EQ(fresh.form.Memo.lines().text(), de(c.lines));
  }
}

TEST_F(Import, TheWindowShowsTheFirstObjectOfANewUnsavedCategoryWithoutSymbolFile) {
  folder.write("folders.bmp", "kein Bild");  // read, it would fail as no bitmap
  const std::string symbolBefore = form.symbol.fileData();
  open("folders.kml", fixture("folders.kml"));

  EXPECT_TRUE(platform.failures.empty());
  EXPECT_EQ(form.KategorieEd.text(), "folders");
  EXPECT_EQ(form.ObjektCB.text(), "Alexanderplatz");
  EXPECT_EQ(form.ObjektCB.itemIndex(), 1);
  EXPECT_EQ(form.ObjektCB.items().count(), 4);
  EXPECT_EQ(form.LGEd.text(), "13.41305");
  EXPECT_EQ(form.BGEd.text(), "52.52192");
  EXPECT_TRUE(form.Standort1GB.visible());
  EXPECT_TRUE(form.speichernBtn.enabled());
  EXPECT_TRUE(form.aendernBtn.visible());
  EXPECT_EQ(form.symbol.fileData(), symbolBefore);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Pinwerk");
  EXPECT_EQ(platform.messages[0].text,
            de("3 Objekte gelesen.\n\nKommas, die die Felder einer Kategorie trennen, wurden durch \";\" ersetzt in:\n"
               "„Gedächtniskirche“\n\n1 Placemark ohne Punkt wurde übergangen."));
}

TEST_F(Import, TheReportNamesTheObjectsWithReplacedCharactersAndThoseWithoutPosition) {
  open("punkte.gpx", fixture("gpx_outside_windows1252.gpx"));
  EXPECT_EQ(lastMessage(), de("3 Objekte gelesen.\n\n"
                              "Zeichen, die eine Kategorie nicht aufnehmen kann, wurden durch \"?\" ersetzt in:\n"
                              "Objekt 1 („?ód?“)\n\n"
                              "Ohne gültige Position übernommen (Koordinaten leer):\n„Nirgendwo“"));

  std::string many = "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">";
  for (int i = 0; i < 22; ++i) many += "<wpt lat=\"1\" lon=\"2\"><name>東京</name></wpt>";
  many += "<wpt lat=\"1\" lon=\"2\"><cmt>Ω</cmt></wpt></gpx>";
  open("viele.gpx", many);
  std::string expected =
      "23 Objekte gelesen.\n\nZeichen, die eine Kategorie nicht aufnehmen kann, wurden durch \"?\" ersetzt in:";
  // Named by their place: what the file held cannot be shown in the report.
  for (int i = 1; i <= 20; ++i) expected += "\nObjekt " + std::to_string(i) + " („??“)";
  expected += "\nund 3 weitere";
  EXPECT_EQ(lastMessage(), de(expected));
  EXPECT_EQ(form.Memo.lines().line(22), ",?,2,1,,,,");
}

TEST_F(Import, TheReportNamesKeptDescriptionsSkippedPlacemarksAndBytesThatAreNoUtf8) {
  const std::pair<const char*, const char*> cases[] = {
      {"gpx_description_kept.gpx",
       "4 Objekte gelesen.\n\nKommas, die die Felder einer Kategorie trennen, wurden durch \";\" ersetzt in:\n"
       "„MASP“\n„Bundeshaus“\n\n"
       "Die Beschreibung der Datei steht hinter dem Kommentar (nach \"; \") in:\n„MASP“\n„Bundeshaus“"},
      // A name is given as the file held it, with its comma.
      {"english_bom_quoted.csv",
       "3 Objekte gelesen.\n\nDie Datei wurde als Tabelle gelesen: ihre erste Zeile nennt die Spalten. Sie ist keine "
       "Kategorie-Datei.\n\nKommas, die die Felder einer Kategorie trennen, wurden durch \";\" ersetzt in:\n"
       "„Müller, Bäckerei“\n\nOhne gültige Position übernommen (Koordinaten leer):\n„Ohne Position“"},
      {"gpx_waypoints_win_over_track.gpx",
       "1 Objekt gelesen.\n\nIn keinem Objekt mussten Zeichen ersetzt werden.\n\n1 Routen- oder Trackpunkt wurde "
       "übergangen: aus einer Datei mit Wegpunkten werden nur diese gelesen."},
      {"kml_lines_and_tracks.kml",
       "5 Objekte gelesen.\n\nIn keinem Objekt mussten Zeichen ersetzt werden.\n\n"
       "1 Placemark ohne Punkt wurde übergangen."},
      {"utf8_but_one_byte.csv",
       "2 Objekte gelesen.\n\nDie Datei wurde als Tabelle gelesen: ihre erste Zeile nennt die Spalten. Sie ist keine "
       "Kategorie-Datei.\n\nDie Datei ist kein gültiges UTF-8 (ungültige Bytes: 1) und wurde als Windows-1252 "
       "gelesen.\n\nIn keinem Objekt mussten Zeichen ersetzt werden."},
  };
  for (const auto& [name, report] : cases) {
    SCOPED_TRACE(name);
    open(name, fixture(name));
    EXPECT_EQ(lastMessage(), de(report));
  }
}

TEST_F(Import, TheKindComesFromTheContentNotFromTheName) {
  open("punkte.csv", fixture("gpx_waypoints_win_over_track.gpx"));
  EXPECT_EQ(form.Memo.lines().text(), "Marienplatz,,11.57612,48.13715,,,,\r\n");
  EXPECT_TRUE(form.speichernBtn.enabled());

  TestWindow other;
  folder.write("kategorie.gpx", "Turm,,13.4,52.5,,,,\r\n");
  other.platform.answerNextDialog(folder.file("kategorie.gpx"));
  other.form.ladenBtn.click();
  EXPECT_EQ(other.form.Memo.lines().text(), "Turm,,13.4,52.5,,,,\r\n");
  EXPECT_FALSE(other.form.speichernBtn.enabled());
  EXPECT_TRUE(other.platform.messages.empty());

  // A category line whose fields are no column names is no header.
  TestWindow third;
  folder.write("Name.csv", "Name,Kommentar,13.4,52.5,,,,\r\n");
  third.platform.answerNextDialog(folder.file("Name.csv"));
  third.form.ladenBtn.click();
  EXPECT_EQ(third.form.Memo.lines().text(), "Name,Kommentar,13.4,52.5,,,,\r\n");
  EXPECT_TRUE(third.platform.messages.empty());
}

// Each kind's content test claims the files of its kind and no others, where the content decides and
// under the kind's own filter; a category file is what no other program's kind claims. Every fixture is
// listed, so a new one says which kind it is.
TEST(FileKinds, EachContentTestClaimsItsOwnFilesAndNoOthers) {
  struct KindCase {
    const char* fixture;
    FileKind byContent;
    FileKind underOwnFilter;  // only the table's own filter takes a header in a category's shape
  };
  using enum FileKind;
  const std::vector<KindCase> cases = {
      {"billion_laughs.gpx", Gpx, Gpx},
      {"broken.kml", Kml, Kml},
      {"category_first_line_column_names.csv", CategoryFile, CategoryFile},
      {"category_first_line_header_shape.csv", CategoryFile, Table},
      {"control_characters.csv", CategoryFile, CategoryFile},
      {"decomposed.csv", Table, Table},
      {"english_bom_quoted.csv", Table, Table},
      {"folders.kml", Kml, Kml},
      {"german_semicolon.csv", Table, Table},
      {"gpx10_waypoints.gpx", Gpx, Gpx},
      {"gpx11_address.gpx", Gpx, Gpx},
      {"gpx_description_kept.gpx", Gpx, Gpx},
      {"gpx_outside_windows1252.gpx", Gpx, Gpx},
      {"gpx_route_and_track.gpx", Gpx, Gpx},
      {"gpx_waypoints_win_over_track.gpx", Gpx, Gpx},
      {"invalid_utf8.gpx", Gpx, Gpx},
      {"kml_description_changed.kml", Kml, Kml},
      {"kml_lines_and_tracks.kml", Kml, Kml},
      {"kml_multigeometry.kml", Kml, Kml},
      {"marked_coordinates.csv", Table, Table},
      {"marked_coordinates_windows1252.csv", Table, Table},
      {"round_trip.csv", CategoryFile, CategoryFile},
      {"tabs.txt", Table, Table},
      {"unclosed_quote.csv", Table, Table},
      {"utf8_but_one_byte.csv", Table, Table},
  };
  std::vector<std::string> listed;
  for (const KindCase& c : cases) listed.push_back(c.fixture);
  std::vector<std::string> present;
  for (const auto& entry : fs::directory_iterator(fs::path(PINWERK_TEST_DATA) / "import")) {
    present.push_back(entry.path().filename().string());
  }
  std::sort(listed.begin(), listed.end());
  std::sort(present.begin(), present.end());
  EXPECT_EQ(present, listed);

  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string bytes = fixture(c.fixture);
    for (const FileKindRow& row : fileKindRows()) {
      if (!row.shows) continue;
      SCOPED_TRACE(std::string(row.caption));
      EXPECT_EQ(row.shows(bytes, false), row.kind == c.byContent);
      EXPECT_EQ(row.shows(bytes, true), row.kind == c.underOwnFilter);
    }
    const FileKindRow* claimed = otherProgramsKindOf(bytes, std::nullopt);
    EXPECT_EQ(claimed ? claimed->kind : CategoryFile, c.byContent);
  }
}

// The open dialog's filters by their place: the category file's, GPX, KML, the table's, all supported.
constexpr std::size_t kCategoryFilter = filterOf(FileKind::CategoryFile);
constexpr std::size_t kGpxFilter = filterOf(FileKind::Gpx);
constexpr std::size_t kKmlFilter = filterOf(FileKind::Kml);
constexpr std::size_t kTableFilter = filterOf(FileKind::Table);
const std::size_t kAllFilter = allSupportedFilter();

// Category files whose first line looks like a table's header: the category filter always reads them
// as category files, and so does the content where it decides; only the table filter reads a header
// that is not an object line with numbers as a table's (the filters of other programs' kinds refuse a
// category file, see below). Saved again, each gives back its own bytes.
TEST_F(Import, ACategoryFileIsReadAsOneWhateverItsFirstLineNames) {
  struct KindCase {
    const char* fixture;
    std::optional<std::size_t> filter;  // nothing: named on the command line
    const char* lines;                  // empty: the file's own bytes
    bool looksLikeTable = false;        // read as a category file, with the notice that it looks like a table
  };
  const std::string tableReport =
      de("1 Objekt gelesen.\n\nDie Datei wurde als Tabelle gelesen: ihre erste Zeile nennt die Spalten. Sie ist keine "
         "Kategorie-Datei.\n\nIn keinem Objekt mussten Zeichen ersetzt werden.");
  const KindCase cases[] = {
      {"category_first_line_column_names.csv", kCategoryFilter, ""},
      {"category_first_line_column_names.csv", kAllFilter, ""},
      {"category_first_line_column_names.csv", std::nullopt, ""},
      {"category_first_line_header_shape.csv", kCategoryFilter, ""},
      {"category_first_line_header_shape.csv", kAllFilter, ""},
      {"category_first_line_header_shape.csv", std::nullopt, ""},
      {"category_first_line_header_shape.csv", kTableFilter, "Turm,alt,52.5,13.5,,,,\r\n"},
      // A real table: read as one where the content decides, as a category file under its filter.
      {"german_semicolon.csv", kCategoryFilter, "", true},
      // Under the filter of another program's kind the content decides among those kinds.
      {"tabs.txt", kKmlFilter, "zwei Zeilen,mit \"Zitat\",-2.25,1.5,,,,\r\n"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " filter " + (c.filter ? std::to_string(*c.filter) : "none"));
    const std::string bytes = fixture(c.fixture);
    folder.write(c.fixture, bytes);
    TestWindow fresh;
    if (c.filter) {
      fresh.platform.answerNextDialog(folder.file(c.fixture), *c.filter);
    } else {
      fresh.platform.answerNextDialog(folder.file(c.fixture));
    }
    fresh.form.ladenBtn.click();
    ASSERT_TRUE(fresh.platform.failures.empty()) << fresh.platform.failures[0];
    const bool imported = c.lines[0] != '\0';
    EXPECT_EQ(fresh.form.Memo.lines().text(), imported ? std::string(c.lines) : bytes);
    EXPECT_EQ(fresh.form.speichernBtn.enabled(), imported);
    if (!imported) {
      const std::vector<std::string> notice = {
          de("Die Datei wurde als Kategorie-Datei gelesen, sieht aber aus wie eine Tabelle: ihre erste Zeile nennt die "
             "Spalten.\n\nAls Tabelle liest „Öffnen“ sie mit dem Filter „Tabelle mit Kopfzeile“.")};
      std::vector<std::string> messages;
      for (const auto& message : fresh.platform.messages) messages.push_back(message.text);
      EXPECT_EQ(messages, c.looksLikeTable ? notice : std::vector<std::string>{});
      // Saved under another name with Ctrl+Shift+S, the category is the file's bytes again.
      fresh.platform.answerNextDialog(folder.file("wieder.csv"));
      fresh.form.pressShortcut(0);
      EXPECT_EQ(folder.read("wieder.csv"), bytes);
      continue;
    }
    ASSERT_EQ(fresh.platform.messages.size(), 1u);
    EXPECT_EQ(fresh.platform.messages[0].text, tableReport);
  }

  // The same table where the content decides: read as a table, and the report says so.
  TestWindow all;
  all.platform.answerNextDialog(folder.file("german_semicolon.csv"), kAllFilter);
  all.form.ladenBtn.click();
  EXPECT_EQ(all.form.Memo.lines().line(1),
            "S\xFC"
            "dpol,kalt,0,-90,,,,");
  ASSERT_EQ(all.platform.messages.size(), 1u);
  EXPECT_NE(all.platform.messages[0].text.find(de("Die Datei wurde als Tabelle gelesen")), std::string::npos);
}

// A hostile or broken file fails with a German message before anything in the window changes, and so
// does a file chosen under the filter of another program's kind that is none of their files.
TEST_F(Import, HostileFilesFailAndLeaveTheWindowAsItWas) {
  folder.write("Vorher.csv", "Alt,A,1,2,,,,\r\n");
  platform.answerNextDialog(folder.file("Vorher.csv"));
  form.ladenBtn.click();
  form.KommentarEd.typeText("x");

  std::string deep = "<kml xmlns=\"http://www.opengis.net/kml/2.2\">";
  for (int i = 0; i < 300; ++i) deep += "<Folder>";
  std::string huge = "<gpx><wpt lat=\"1\" lon=\"2\"><name>";
  huge.append(64u << 20, 'a');
  huge += "</name></wpt></gpx>";

  struct Hostile {
    std::string name;
    std::string bytes;
    std::string message;  // after "Datei <path>"
    std::optional<std::size_t> filter = std::nullopt;
  };
  const std::string noPositionColumns =
      de(" wird nicht als Tabelle gelesen: ihre erste Zeile ist keine Kopfzeile mit Spalten für Breite und Länge, "
         "etwa „Breite“ und „Länge“ oder „Lat“ und „Lon“.");
  const std::vector<Hostile> cases = {
      {"lachen.gpx", fixture("billion_laughs.gpx"), " wird nicht gelesen: sie vereinbart eigene Entities."},
      {"tief.kml", deep, " wird nicht gelesen: sie ist zu tief verschachtelt."},
      {"riesig.gpx", huge, de(" ist zu groß zum Importieren.")},
      {"kaputt.kml", fixture("broken.kml"), de(" ist keine gültige XML-Datei (Zeile 2, Spalte 90)")},
      // Told by its root element although a byte before it is no UTF-8, and refused.
      {"latin1.gpx", fixture("invalid_utf8.gpx"),
       de(" ist keine gültige UTF-8-Datei (ungültige Bytes: 1, das erste in Zeile 2)")},
      {"offen.csv", fixture("unclosed_quote.csv"),
       de(" wird nicht gelesen: ein Anführungszeichen wird nie geschlossen (Zeile 3)")},
      {"kopf.csv", "Name,Lat,Lon,\"Kommentar\r\nA,1,2,x\r\n",
       de(" wird nicht gelesen: ein Anführungszeichen wird nie geschlossen (Zeile 1)")},
      // Under the table filter: a header without a latitude or without a longitude column, and a first
      // line that is an object line, whatever it names.
      {"ohne.csv", de("Name;Breite;Höhe\r\nDom;53.07;12\r\n"), noPositionColumns, kTableFilter},
      {"spalten.csv", fixture("category_first_line_column_names.csv"), noPositionColumns, kTableFilter},
      // Under the GPX and KML filters: a category file, and XML of another kind.
      {"kategorie.gpx", "Turm,,13.4,52.5,,,,\r\n", " ist keine GPX-Datei.", kGpxFilter},
      {"seite.kml", "<html><body>Turm</body></html>", " ist keine KML-Datei.", kKmlFilter},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(c.name, c.bytes);
    if (c.filter) {
      platform.answerNextDialog(folder.file(c.name), *c.filter);
    } else {
      platform.answerNextDialog(folder.file(c.name));
    }
    platform.failures.clear();
    form.ladenBtn.click();
    ASSERT_EQ(platform.failures.size(), 1u);
    EXPECT_EQ(platform.failures[0], "Datei " + folder.file(c.name) + c.message);
    EXPECT_EQ(form.Memo.lines().text(), "Alt,A,1,2,,,,\r\n");
    EXPECT_EQ(form.KategorieEd.text(), "Vorher");
    EXPECT_EQ(form.ObjektCB.text(), "Alt");
    EXPECT_EQ(form.KommentarEd.text(), "xA");
    EXPECT_FALSE(form.speichernBtn.enabled());
    EXPECT_TRUE(platform.messages.empty());
  }
}

}  // namespace
