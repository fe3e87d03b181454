// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting through "Speichern": GPX 1.1 and KML 2.2 bytes, what is left out, and what stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/window_parts.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that line ends and characters beyond ASCII reach the test exactly as they are
// stored. A file that cannot be opened gives an empty string, not an error of its own.
std::string fixture(const std::string& name) {
  std::ifstream file(fs::path(PINWERK_TEST_DATA) / "import" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every test gets its own folder and window, already loaded with the five lines below and marked
// as modified.
class Export : public ::testing::Test {
 protected:
  TempFolder folder;
  TestWindow window;
  // Both references point into window, so window has to be declared before them: members are
  // initialised in the order of their declaration.
  TForm1& form = window.form;
  ScriptedPlatform& platform = window.platform;

  // A category of five lines: two objects with a position, three without one.
  void SetUp() override {
    // The fields are name, comment, longitude, latitude, postcode, town, street and number.
    // "Kaputt" has "-" as its longitude, "Weit" has 200, which lies beyond 180, and the blank line
    // counts as an object without a name.
    folder.write("Ausflug.csv", de("Turm,Aussicht; oben,13.40495,52.52,,,,\r\n"
                                   "Museum,Antike & <Orient>,-0.5,-12.25,10178,Berlin,Bodestraße,1\r\n"
                                   "Kaputt,,-,52.5,,,,\r\n"
                                   "\r\n"
                                   "Weit,,200,10,,,,\r\n"));
    // The answer has to be waiting before the click, because the click is what asks for the file.
    platform.answerNextDialog(folder.file("Ausflug.csv"));
    form.ladenBtn.click();
    // The change is needed for save(), which goes through speichernBtn; a category that was only
    // loaded is exported by shortcut or by a direct call in the tests further down.
    form.aendernBtn.click();  // modified
  }

  // The extension in the name picks the format: GPX, KML or, with none, the category file. An
  // export leaves the button enabled, so a test can call this several times in a row; saving the
  // category itself disables it.
  void save(const std::string& name) {
    platform.answerNextDialog(folder.file(name));
    form.speichernBtn.click();
  }
};

// The whole file is compared, so order, indentation and escaping count as well. The address of
// "Museum" stands there twice, once as one readable line and once field by field; "Turm" has no
// address and therefore gets neither desc nor extensions.
TEST_F(Export, GpxHoldsNameCommentPositionAndAddressReadableAndInOurOwnElement) {
  save("Ausflug.gpx");
  // The category line has longitude first, GPX names latitude first: 13.40495,52.52 becomes
  // lat="52.52" lon="13.40495". The literals break off after \x9F because the "e" that follows is
  // a hex digit and would be read as part of the escape.
  EXPECT_EQ(folder.read("Ausflug.gpx"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:pinwerk=\"https://www.pinwerk.example/xmlns/1\" "
            "version=\"1.1\" creator=\"Pinwerk\">\n"
            "  <metadata>\n"
            "    <name>Ausflug</name>\n"
            "  </metadata>\n"
            "  <wpt lat=\"52.52\" lon=\"13.40495\">\n"
            "    <name>Turm</name>\n"
            "    <cmt>Aussicht; oben</cmt>\n"
            "  </wpt>\n"
            "  <wpt lat=\"-12.25\" lon=\"-0.5\">\n"
            "    <name>Museum</name>\n"
            "    <cmt>Antike &amp; &lt;Orient&gt;</cmt>\n"
            "    <desc>Bodestra\xC3\x9F"
            "e 1, 10178 Berlin</desc>\n"
            "    <extensions>\n"
            "      <pinwerk:Objekt>\n"
            "        <pinwerk:Strasse>Bodestra\xC3\x9F"
            "e</pinwerk:Strasse>\n"
            "        <pinwerk:Nr>1</pinwerk:Nr>\n"
            "        <pinwerk:PLZ>10178</pinwerk:PLZ>\n"
            "        <pinwerk:Ort>Berlin</pinwerk:Ort>\n"
            "      </pinwerk:Objekt>\n"
            "    </extensions>\n"
            "  </wpt>\n"
            "</gpx>\n");
}

// The extension in capitals must choose KML just as small letters do.
TEST_F(Export, KmlHoldsNameAddressDescriptionOurOwnElementAndPoint) {
  save("Ausflug.KML");
  // Unlike GPX, the comment is written both as description and in our own element, so even "Turm",
  // which has no address, gets ExtendedData. The coordinates keep longitude first, as in the
  // category line.
  EXPECT_EQ(folder.read("Ausflug.KML"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:pinwerk=\"https://www.pinwerk.example/xmlns/1\">\n"
            "  <Document>\n"
            "    <name>Ausflug</name>\n"
            "    <Placemark>\n"
            "      <name>Turm</name>\n"
            "      <description>Aussicht; oben</description>\n"
            "      <ExtendedData>\n"
            "        <pinwerk:Objekt>\n"
            "          <pinwerk:Kommentar>Aussicht; oben</pinwerk:Kommentar>\n"
            "        </pinwerk:Objekt>\n"
            "      </ExtendedData>\n"
            "      <Point>\n"
            "        <coordinates>13.40495,52.52</coordinates>\n"
            "      </Point>\n"
            "    </Placemark>\n"
            "    <Placemark>\n"
            "      <name>Museum</name>\n"
            "      <address>Bodestra\xC3\x9F"
            "e 1, 10178 Berlin</address>\n"
            "      <description>Antike &amp; &lt;Orient&gt;</description>\n"
            "      <ExtendedData>\n"
            "        <pinwerk:Objekt>\n"
            "          <pinwerk:Kommentar>Antike &amp; &lt;Orient&gt;</pinwerk:Kommentar>\n"
            "          <pinwerk:Strasse>Bodestra\xC3\x9F"
            "e</pinwerk:Strasse>\n"
            "          <pinwerk:Nr>1</pinwerk:Nr>\n"
            "          <pinwerk:PLZ>10178</pinwerk:PLZ>\n"
            "          <pinwerk:Ort>Berlin</pinwerk:Ort>\n"
            "        </pinwerk:Objekt>\n"
            "      </ExtendedData>\n"
            "      <Point>\n"
            "        <coordinates>-0.5,-12.25</coordinates>\n"
            "      </Point>\n"
            "    </Placemark>\n"
            "  </Document>\n"
            "</kml>\n");
}

TEST_F(Export, ObjectsWithoutPositionAreNamedAndLeftOut) {
  save("Ausflug.gpx");
  // Loading the category adds no message, so the single one is the report of the export. The check
  // is fatal because the next one reads the first element.
  ASSERT_EQ(platform.messages.size(), 1u);
  // An object without a name is given by its place in the category, counted from 1: Turm 1, Museum
  // 2, Kaputt 3, and so the blank line is 4.
  EXPECT_EQ(platform.messages[0].text,
            de("Die Kategorie wurde exportiert.\n\n"
               "Ohne gültige Position nicht exportiert:\n„Kaputt“\nObjekt 4 (ohne Namen)\n„Weit“"));
  // Leaving objects out is reported as a message; it does not count as a failed export.
  EXPECT_TRUE(platform.failures.empty());
}

// XML holds no control character but the tab: the others become blanks, and the report names every
// object (and the category) where that happened, by the name as written; the tab stays unnamed.
TEST(ExportControlCharacters, BecomeBlanksAndTheReportNamesWhereTheyStood) {
  TempFolder folder;
  // The category takes its name from the file name, so the control character there ends up in the
  // name that is exported. The literal is split because "f" is a hex digit: \x01f would be one
  // other character.
  folder.write(
      "Aus\x01"
      "flug.csv",
      fixture("control_characters.csv"));
  TestWindow window;
  window.platform.answerNextDialog(
      folder.file("Aus\x01"
                  "flug.csv"));
  window.form.ladenBtn.click();
  for (const char* name : {"Ausflug.gpx", "Ausflug.kml"}) {
    SCOPED_TRACE(name);
    // Each pass must count its own report only; without this the second would find two messages.
    window.platform.messages.clear();
    window.platform.answerNextDialog(folder.file(name));
    window.form.pressShortcut(0);  // Ctrl+Shift+S: the category is not modified
    ASSERT_TRUE(window.platform.failures.empty());
    ASSERT_EQ(window.platform.messages.size(), 1u);
    // "Museum" appears in neither list, although its comment holds a tab: it has a position, and
    // the tab is kept.
    EXPECT_EQ(window.platform.messages[0].text,
              de("Die Kategorie wurde exportiert.\n\n"
                 "Steuerzeichen, die XML nicht aufnehmen kann, wurden durch Leerzeichen ersetzt in:\n"
                 "Kategorie „Aus flug“\n„Turm [1m“\n\n"
                 "Ohne gültige Position nicht exportiert:\n„Kaputt “"));

    // A fresh window holds nothing from the first one, so its text can come only from the exported
    // file.
    TestWindow back;
    back.platform.answerNextDialog(folder.file(name));
    back.form.ladenBtn.click();
    // The blanks are now part of the text, the tab has survived, and "Kaputt" is gone because it
    // was never written.
    EXPECT_EQ(back.form.Memo.lines().text(), de("Turm [1m,Aussicht oben,13.4,52.5,,,Haupt straße,1\r\n"
                                                "Museum,\tmit Tab,8,50,,,,\r\n"));
  }
}

// The category itself was not saved: "Speichern" stays on, and no symbol file is written.
TEST_F(Export, ExportingKeepsTheModifiedStateAndWritesNoSymbolFile) {
  // The second call also depends on the first having left the button enabled.
  save("Ausflug.gpx");
  save("Ausflug.kml");
  EXPECT_TRUE(form.speichernBtn.enabled());
  // Saving the category puts a symbol file beside it, as the end of this test shows; an export
  // must not.
  EXPECT_FALSE(fs::exists(folder.path() / "Ausflug.bmp"));
  // This is the dialog of the KML export, which opened after the GPX export: the earlier choice of
  // .gpx has not changed the default.
  EXPECT_EQ(platform.dialogCalls.back().defaultExtension, "csv");

  save("Ausflug");  // no extension: the category file, as ever
  // This file has existed since SetUp, so the symbol file and the disabled button are what tell a
  // saved category from an export.
  EXPECT_TRUE(fs::exists(folder.path() / "Ausflug.csv"));
  EXPECT_TRUE(fs::exists(folder.path() / "Ausflug.bmp"));
  EXPECT_FALSE(form.speichernBtn.enabled());
}

TEST_F(Export, AnExportThatCannotBeWrittenFailsAndKeepsTheModifiedState) {
  // A folder that already bears the name cannot be opened as a file for writing, which makes the
  // export fail.
  fs::create_directory(folder.path() / "Ordner.kml");
  save("Ordner.kml");
  ASSERT_EQ(platform.failures.size(), 1u);
  EXPECT_EQ(platform.failures[0], "Datei " + folder.file("Ordner.kml") + " kann nicht erstellt werden.");
  EXPECT_TRUE(form.speichernBtn.enabled());
  // The report is for exports that succeeded; after a failure there is none.
  EXPECT_TRUE(platform.messages.empty());
}

// German, Portuguese, British, Austrian and Swiss addresses, comments with markup, blanks, a tab and
// characters of Windows-1252 beyond Latin-1: through GPX and through KML every object comes back as
// it was, byte for byte.
TEST(RoundTrip, GpxAndKmlGiveBackEveryObjectAsItWas) {
  const std::string category = fixture("round_trip.csv");
  for (const char* name : {"Runde.gpx", "Runde.kml"}) {
    SCOPED_TRACE(name);
    // A new folder and new windows for each format keep the KML pass from finding anything the GPX
    // pass left behind.
    TempFolder folder;
    folder.write("Runde.csv", category);
    TestWindow there;
    there.platform.answerNextDialog(folder.file("Runde.csv"));
    there.form.ladenBtn.click();
    there.platform.answerNextDialog(folder.file(name));
    // Called directly instead of through the button, as the category has only been loaded and not
    // modified.
    KategorieSpeichern(categoryFileParts(there.form));
    ASSERT_TRUE(there.platform.failures.empty());
    EXPECT_TRUE(there.platform.messages.empty());  // a tab is no control character to XML

    TestWindow back;
    back.platform.answerNextDialog(folder.file(name));
    back.form.ladenBtn.click();
    ASSERT_TRUE(back.platform.failures.empty());
    EXPECT_EQ(back.form.Memo.lines().text(), category);
    // The last message is the report of the import. Its count belongs to round_trip.csv, so adding
    // or removing a line there means changing the 8 here.
    EXPECT_EQ(back.platform.messages.back().text,
              de("8 Objekte gelesen.\n\nIn keinem Objekt mussten Zeichen ersetzt werden."));
  }
}

// Longitude 180 is the meridian GPX writes as -180; a coordinate with an exponent is the number it reads as.
TEST(RoundTrip, Longitude180AndExponentsAreExportedAsTheirNumbers) {
  TempFolder folder;
  // 1e1 is 10, -2.5E-1 is -0.25 and -1e1 is -10; the first line lies on the edge of the range of
  // longitudes.
  folder.write("Rand.csv", "Datumsgrenze,,180,0,,,,\r\nHoch,,1e1,-2.5E-1,,,,\r\nWest,,-1e1,5,,,,\r\n");
  TestWindow window;
  window.platform.answerNextDialog(folder.file("Rand.csv"));
  window.form.ladenBtn.click();
  for (const char* name : {"Rand.gpx", "Rand.kml"}) {
    window.platform.answerNextDialog(folder.file(name));
    KategorieSpeichern(categoryFileParts(window.form));
  }
  const std::string gpx = folder.read("Rand.gpx");
  // The sign changes for 180 alone; -10 and 10 stay as they are. If a search fails, the whole file
  // is printed.
  EXPECT_NE(gpx.find("<wpt lat=\"0\" lon=\"-180\">"), std::string::npos) << gpx;
  EXPECT_NE(gpx.find("<wpt lat=\"-0.25\" lon=\"10\">"), std::string::npos) << gpx;
  EXPECT_NE(gpx.find("<wpt lat=\"5\" lon=\"-10\">"), std::string::npos) << gpx;
  const std::string kml = folder.read("Rand.kml");
  // KML gets -180 too, so that both formats give the same object when read back.
  EXPECT_NE(kml.find("<coordinates>-180,0</coordinates>"), std::string::npos) << kml;
  EXPECT_NE(kml.find("<coordinates>10,-0.25</coordinates>"), std::string::npos) << kml;
  EXPECT_NE(kml.find("<coordinates>-10,5</coordinates>"), std::string::npos) << kml;

  for (const char* name : {"Rand.gpx", "Rand.kml"}) {
    TestWindow back;
    back.platform.answerNextDialog(folder.file(name));
    back.form.ladenBtn.click();
    // Here the lines do not return byte for byte: the positions come back in plain decimal form,
    // 1e1 as 10 and 180 as -180.
    EXPECT_EQ(back.form.Memo.lines().text(), "Datumsgrenze,,-180,0,,,,\r\nHoch,,10,-0.25,,,,\r\nWest,,-10,5,,,,\r\n");
  }
}

}  // namespace
