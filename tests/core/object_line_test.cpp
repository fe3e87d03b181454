// SPDX-License-Identifier: GPL-3.0-or-later
// Composing object lines from the window's fields and showing lines in them.
#include <gtest/gtest.h>

#include "category/object_line.h"
#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/test_window.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace {

class ObjectLineTest : public ::testing::Test, protected TestWindow {
 protected:
  // Shows exactly one coordinate panel, as the notation switch leaves it.
  void showPanel(GroupBox& panel) {
    for (GroupBox* each : {&form.Standort1GB, &form.Standort2GB, &form.Standort3GB}) each->setVisible(each == &panel);
  }

  // The invalid-number failure that composing raises, or the empty text when it composed a line.
  std::string failureOfComposing() {
    try {
      ZeileBilden(form.objectLineFields());
    } catch (const Failure& failure) {
      return failure.message();
    }
    return {};
  }
};

struct ShownLine {
  std::string line;
  // What ZeileAnzeigen shows.
  std::string name, comment, longitude, east, latitude, north, postcode, town, street, number;
  // What ZeileBilden gives back from those fields with the decimal panel showing.
  std::string composed;
};

TEST_F(ObjectLineTest, LinesAreSplitIntoTheFieldsAndComposedAgain) {
  const ShownLine cases[] = {
      {"Turm,Eingang,13.5,52.5,10115,Berlin,Hauptstr.,12", "Turm", "Eingang", "13.5", "O", "52.5", "N", "10115",
       "Berlin", "Hauptstr.", "12", "Turm,Eingang,13.5,52.5,10115,Berlin,Hauptstr.,12"},
      {de("Mühle,,9.1,48.7,,,,"), de("Mühle"), "", "9.1", "O", "48.7", "N", "", "", "", "", de("Mühle,,9.1,48.7,,,,")},
      // West and south: the sign goes, the selector says so, and composing puts it back.
      {"Kap,,-0.5,-12.25,,,,", "Kap", "", "0.5", "W", "12.25", "S", "", "", "", "", "Kap,,-0.5,-12.25,,,,"},
      {"Leer,,-,-,,,,", "Leer", "", "", "W", "", "S", "", "", "", "", "Leer,,-,-,,,,"},
      // A "-" anywhere means west; the first character goes, whatever it is.
      {"Fehler,,1-2,3,,,,", "Fehler", "", "-2", "W", "3", "N", "", "", "", "", "Fehler,,--2,3,,,,"},
      {"", "", "", "", "O", "", "N", "", "", "", "", ",,,,,,,"},
      // With fewer than seven commas the text after the last one lands in the house number.
      {"Turm", "", "", "", "O", "", "N", "", "", "", "Turm", ",,,,,,,Turm"},
      {"Turm,Nord", "Turm", "", "", "O", "", "N", "", "", "", "Nord", "Turm,,,,,,,Nord"},
      {"A,B,C", "A", "B", "", "O", "", "N", "", "", "", "C", "A,B,,,,,,C"},
      // With eight commas the house number takes the rest, commas included; composing makes that comma a ";".
      {"A,B,1,2,P,O,S,N1,N2", "A", "B", "1", "O", "2", "N", "P", "O", "S", "N1,N2", "A,B,1,2,P,O,S,N1;N2"},
  };
  for (const ShownLine& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ZeileAnzeigen(form.objectLineFields(), c.line), c.name);
    EXPECT_EQ(form.KommentarEd.text(), c.comment);
    EXPECT_EQ(form.LGEd.text(), c.longitude);
    EXPECT_EQ(form.laengeCB.text(), c.east);
    EXPECT_EQ(form.BGEd.text(), c.latitude);
    EXPECT_EQ(form.breiteCB.text(), c.north);
    EXPECT_EQ(form.PLZEd.text(), c.postcode);
    EXPECT_EQ(form.OrtEd.text(), c.town);
    EXPECT_EQ(form.StrasseEd.text(), c.street);
    EXPECT_EQ(form.NrEd.text(), c.number);
    form.ObjektCB.setText(c.name);
    EXPECT_EQ(ZeileBilden(form.objectLineFields()), c.composed);
  }
}

TEST_F(ObjectLineTest, ShowingALineMakesTheDecimalPanelShowAndLeavesSelectorAndOtherPanelsAlone) {
  showPanel(form.Standort2GB);
  form.RadioButton1.setChecked(false);
  form.ObjektCB.setText("Haus");
  form.lgGrdEd.setText("13");
  form.lg1MinEd.setText("30.5");

  EXPECT_EQ(ZeileAnzeigen(form.objectLineFields(), "Turm,,1,2,,,,"), "Turm");

  EXPECT_TRUE(form.Standort1GB.visible());
  EXPECT_FALSE(form.Standort2GB.visible());
  EXPECT_FALSE(form.Standort3GB.visible());
  EXPECT_TRUE(form.RadioButton1.checked());
  EXPECT_EQ(form.ObjektCB.text(), "Haus");
  EXPECT_EQ(form.lgGrdEd.text(), "13");
  EXPECT_EQ(form.lg1MinEd.text(), "30.5");
}

TEST_F(ObjectLineTest, ALineOfManyThousandCharactersIsShownWhole) {
  const std::string comment(6000, 'x');
  ZeileAnzeigen(form.objectLineFields(), "Lang," + comment + ",1,2,,,,9");
  EXPECT_EQ(form.KommentarEd.text(), comment);
  EXPECT_EQ(form.NrEd.text(), "9");
}

struct DecimalCase {
  std::string longitude, east, latitude, north, expected;
};

TEST_F(ObjectLineTest, DecimalPanelTextsGoIntoTheLineAsTypedBehindTheirSign) {
  const DecimalCase cases[] = {
      {"13.5", "W", "52.5", "N", "Turm,,-13.5,52.5,,,,"},
      {"13.5", "O", "52.5", "S", "Turm,,13.5,-52.5,,,,"},
      {"", "W", "", "S", "Turm,,-,-,,,,"},
      {"", "O", "", "N", "Turm,,,,,,,"},
      // Never read as numbers, so nothing here can fail, and nothing is cut.
      {"1e5x", "O", "52.1234567", "N", "Turm,,1e5x,52.1234567,,,,"},
      // Only the exact "W" and "S" mean west and south.
      {"1", "w", "2", "s", "Turm,,1,2,,,,"},
      // A pasted decimal comma would split the field and shift the rest of the line.
      {"8,80717", "O", "53,07582", "S", "Turm,,8;80717,-53;07582,,,,"},
  };
  form.ObjektCB.setText("Turm");
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(c.expected);
    form.LGEd.setText(c.longitude);
    chooseHemisphere(form.laengeCB, c.east);
    form.BGEd.setText(c.latitude);
    chooseHemisphere(form.breiteCB, c.north);
    EXPECT_EQ(ZeileBilden(form.objectLineFields()), c.expected);
  }
}

TEST_F(ObjectLineTest, TheHemisphereIsTheTextShownNotTheEntryChosen) {
  form.ObjektCB.setText("Turm");
  form.LGEd.setText("13.5");
  form.BGEd.setText("52.5");
  // Type-ahead chooses the entry "W" but leaves the letter as typed: a lower-case letter is east.
  form.laengeCB.setFocus();
  form.laengeCB.typeChar('w');
  ASSERT_EQ(form.laengeCB.text(), "w");
  ASSERT_EQ(form.laengeCB.itemIndex(), 1);
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "Turm,,13.5,52.5,,,,");
  // "S" with no entry chosen, as a paste leaves it, is south.
  form.breiteCB.setItemIndex(-1);
  form.breiteCB.setText("S");
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "Turm,,13.5,-52.5,,,,");
}

TEST_F(ObjectLineTest, CommasInEveryFreeTextFieldBecomeSemicolonsInTheLineAndInTheField) {
  form.ObjektCB.setText("Turm, alt");
  form.KommentarEd.setText("Eingang, Nordseite");
  form.LGEd.setText("13,5");
  form.BGEd.setText("52,5");
  form.PLZEd.setText("1,2");
  form.OrtEd.setText("Berlin, Mitte");
  form.StrasseEd.setText("Hauptstr., Hof");
  form.NrEd.setText("1,a");

  EXPECT_EQ(ZeileBilden(form.objectLineFields()),
            "Turm; alt,Eingang; Nordseite,13;5,52;5,1;2,Berlin; Mitte,Hauptstr.; Hof,1;a");
  EXPECT_EQ(form.ObjektCB.text(), "Turm; alt");
  EXPECT_EQ(form.LGEd.text(), "13;5");
  EXPECT_EQ(form.BGEd.text(), "52;5");
  EXPECT_EQ(form.KommentarEd.text(), "Eingang; Nordseite");
  EXPECT_EQ(form.PLZEd.text(), "1;2");
  EXPECT_EQ(form.OrtEd.text(), "Berlin; Mitte");
  EXPECT_EQ(form.StrasseEd.text(), "Hauptstr.; Hof");
  EXPECT_EQ(form.NrEd.text(), "1;a");
}

TEST_F(ObjectLineTest, AFieldWithoutCommasIsNotWrittenAgain) {
  int changes = 0;
  form.KommentarEd.OnChange = [&] { ++changes; };
  form.KommentarEd.setText("Eingang Nordseite");
  changes = 0;
  ZeileBilden(form.objectLineFields());
  EXPECT_EQ(changes, 0);
}

struct DmsCase {
  std::string degrees, minutes, seconds, hemisphere, expected;
};

TEST_F(ObjectLineTest, DmsPanelGivesTheDecimalDegreeTextCutAfterFiveDecimals) {
  const DmsCase cases[] = {
      {"13", "24", "30", "O", "13.40833"},
      {"52", "31", "12.5", "O", "52.52013"},  // rounding would give 52.52014
      {"13", "0", "0", "O", "13"},
      {"0", "0", "0.3", "O", "0.00008"},
      {"13", "24", "30", "W", "-13.40833"},
      // No seconds, no coordinate, whatever degrees and minutes say; the sign still stands.
      {"13", "24", "", "O", ""},
      {"13", "24", "", "W", "-"},
      {"", "", "", "W", "-"},
  };
  showPanel(form.Standort2GB);
  form.ObjektCB.setText("Turm");
  // The latitude mirrors the longitude with its own fields and "S".
  for (const DmsCase& c : cases) {
    SCOPED_TRACE(c.degrees + " " + c.minutes + " " + c.seconds + " " + c.hemisphere);
    form.lgGrdEd.setText(c.degrees);
    form.lgMinEd.setText(c.minutes);
    form.lgSecEd.setText(c.seconds);
    chooseHemisphere(form.laenge1CB, c.hemisphere);
    form.brGrdEd.setText(c.degrees);
    form.brminEd.setText(c.minutes);
    form.brSecEd.setText(c.seconds);
    chooseHemisphere(form.breite1CB, c.hemisphere == "W" ? "S" : "N");
    EXPECT_EQ(ZeileBilden(form.objectLineFields()), "Turm,," + c.expected + "," + c.expected + ",,,,");
  }
}

TEST_F(ObjectLineTest, TheRoadOfOneObjectInDms) {
  showPanel(form.Standort2GB);
  form.ObjektCB.setText("Turm");
  form.lgGrdEd.setText("13");
  form.lgMinEd.setText("24");
  form.lgSecEd.setText("30");
  form.brGrdEd.setText("52");
  form.brminEd.setText("31");
  form.brSecEd.setText("12.5");
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "Turm,,13.40833,52.52013,,,,");
}

struct DmCase {
  std::string degrees, minutes, hemisphere, expected;
};

TEST_F(ObjectLineTest, DmPanelGivesTheDecimalDegreeText) {
  const DmCase cases[] = {
      {"13", "30.0000", "O", "13.5"},
      {"13", "30.0000", "W", "-13.5"},
      {"0", "0.0050", "O", "0.00008"},
      {"13", "", "O", ""},
      {"13", "", "W", "-"},
  };
  showPanel(form.Standort3GB);
  form.ObjektCB.setText("Turm");
  for (const DmCase& c : cases) {
    SCOPED_TRACE(c.degrees + " " + c.minutes + " " + c.hemisphere);
    form.lg1GrdEd.setText(c.degrees);
    form.lg1MinEd.setText(c.minutes);
    chooseHemisphere(form.laenge2CB, c.hemisphere);
    form.br1GrdEd.setText(c.degrees);
    form.br1MinEd.setText(c.minutes);
    chooseHemisphere(form.breite2CB, c.hemisphere == "W" ? "S" : "N");
    EXPECT_EQ(ZeileBilden(form.objectLineFields()), "Turm,," + c.expected + "," + c.expected + ",,,,");
  }
}

TEST_F(ObjectLineTest, PanelsAreTestedDecimalFirstThenDmsThenDm) {
  form.ObjektCB.setText("P");
  form.LGEd.setText("1");
  form.BGEd.setText("1");
  form.lgGrdEd.setText("2");
  form.lgMinEd.setText("0");
  form.lgSecEd.setText("0");
  form.lg1GrdEd.setText("3");
  form.lg1MinEd.setText("0");

  form.Standort1GB.setVisible(true);
  form.Standort2GB.setVisible(true);
  form.Standort3GB.setVisible(true);
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "P,,1,1,,,,");
  form.Standort1GB.setVisible(false);
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "P,,2,,,,,");
  form.Standort2GB.setVisible(false);
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "P,,3,,,,,");
  // With no panel showing the last one tested, DM, gives the coordinates.
  form.Standort3GB.setVisible(false);
  EXPECT_EQ(ZeileBilden(form.objectLineFields()), "P,,3,,,,,");
}

struct FailingDmsCase {
  std::string degrees, minutes, seconds, quoted;
};

TEST_F(ObjectLineTest, AnInvalidDmsFieldFailsWithItsTextReadInTheOrderDegreesSecondsMinutes) {
  const FailingDmsCase cases[] = {
      {"", "24", "30", ""},     {"13", "", "30", ""},  // the empty minutes are quoted as they are
      {"1x", "2y", "3z", "1x"}, {"13", "2y", "3z", "3z"}, {"13", "2y", "30", "2y"},
  };
  showPanel(form.Standort2GB);
  for (const FailingDmsCase& c : cases) {
    SCOPED_TRACE(c.degrees + " " + c.minutes + " " + c.seconds);
    form.lgGrdEd.setText(c.degrees);
    form.lgMinEd.setText(c.minutes);
    form.lgSecEd.setText(c.seconds);
    EXPECT_EQ(failureOfComposing(), de("'" + c.quoted + "' ist kein gültiger Gleitkommawert"));
  }
}

TEST_F(ObjectLineTest, AFailingCoordinateKeepsTheSemicolonsAlreadyWritten) {
  showPanel(form.Standort3GB);
  form.KommentarEd.setText("Eingang, Nordseite");
  form.StrasseEd.setText("Hof, hinten");
  form.br1GrdEd.setText("abc");
  form.br1MinEd.setText("30");
  EXPECT_EQ(failureOfComposing(), de("'abc' ist kein gültiger Gleitkommawert"));
  EXPECT_EQ(form.KommentarEd.text(), "Eingang; Nordseite");
  EXPECT_EQ(form.StrasseEd.text(), "Hof; hinten");
}

TEST(LineName, IsTheTextBeforeTheFirstComma) {
  EXPECT_EQ(lineName("Turm,a,b"), "Turm");
  EXPECT_EQ(lineName(",a"), "");
  EXPECT_EQ(lineName("ohne Komma"), "");
  EXPECT_EQ(lineName(""), "");
}

}  // namespace
