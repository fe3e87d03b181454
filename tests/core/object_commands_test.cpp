// SPDX-License-Identifier: GPL-3.0-or-later
// The object commands and the selector: button states, the line list and the selector's entries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "category/object_commands.h"
#include "category/object_line.h"
#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace {

// Drives the form's object commands through its controls as a user would and checks what they do
// to the line list, the selector, the fields and the buttons. The line list holds one
// comma-separated line per object. The selector holds this marker as entry 0 and then one name per
// line, so entry i stands for line i - 1. One test runs a table of events over button states; the
// others play out single commands, failures and a whole session. Most set up a window by loading
// lines or inserting objects, then pick an entry before they change or delete.
const std::string kMarker = " === NEU ===";

struct Window : TestWindow {
  // The user replaces the selector's whole text by typing, one change per key; an empty name is a Backspace.
  void typeName(const std::string& name) {
    // With the whole text selected, the first key replaces it instead of adding to the old name.
    form.ObjektCB.select(0, form.ObjektCB.text().size());
    if (name.empty()) {
      // Character 8 is Backspace. An empty name has no key of its own to type, so deleting the
      // selection is what produces the change.
      form.ObjektCB.typeChar(8);
    } else {
      form.ObjektCB.typeText(name);
    }
  }

  // The user replaces the selector's whole text by pasting: one change for the whole name.
  void pasteName(const std::string& name) {
    form.ObjektCB.select(0, form.ObjektCB.text().size());
    form.ObjektCB.paste(name);
  }

  // A new object typed into the empty fields and inserted.
  void insert(const std::string& name, const std::string& comment, const std::string& longitude = "13.5",
              const std::string& latitude = "52.5") {
    // The name has to come first: typing a new name empties the comment, address and decimal
    // coordinate fields, so texts typed before it would be lost.
    typeName(name);
    form.KommentarEd.typeText(comment);
    form.LGEd.typeText(longitude);
    form.BGEd.typeText(latitude);
    form.einfuegenBtn.click();
  }

  // The line list as it stands after opening a file, with no modification.
  void load(std::string text) { form.Memo.lines().assignText(std::move(text)); }

  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    for (int k = 0; k < form.Memo.lines().count(); ++k) result.emplace_back(form.Memo.lines().line(k));
    return result;
  }

  std::vector<std::string> entries() const {
    std::vector<std::string> result;
    for (int i = 0; i < form.ObjektCB.items().count(); ++i) result.push_back(form.ObjektCB.items().text(i));
    return result;
  }

  // The marker, then each line's name in line order.
  std::vector<std::string> expectedEntries() const {
    std::vector<std::string> result{kMarker};
    // The name is cut by lineName, the program's own function, so this list shows that entries and
    // lines agree, not that the cut is right. Tests that spell out their entries cover the cut.
    for (const std::string& line : lines()) result.emplace_back(lineName(line));
    return result;
  }
};

// A snapshot of the six states the commands control. Both buttonsOf and the state table fill it by
// position, so a change in member order has to be made in all of them; the members are all bool
// and a swap would still compile.
struct Buttons {
  bool einfuegenEnabled, einfuegenVisible, aendernVisible, neuObjEnabled, loeschenEnabled, speichernEnabled;
  bool operator==(const Buttons&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the states by name instead of
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
  return out << "Einfuegen " << (b.einfuegenEnabled ? "enabled" : "disabled") << "/"
             << (b.einfuegenVisible ? "visible" : "hidden") << ", Aendern " << (b.aendernVisible ? "visible" : "hidden")
             << ", Neues Objekt " << b.neuObjEnabled << ", Loeschen " << b.loeschenEnabled << ", Speichern "
             << b.speichernEnabled;
}

Buttons buttonsOf(const TForm1& form) {
  return {form.einfuegenBtn.enabled(), form.einfuegenBtn.visible(), form.aendernBtn.visible(),
          form.neuObjBtn.enabled(),    form.loeschenBtn.enabled(),  form.speichernBtn.enabled()};
}

// One row of the state table: nothing means the event leaves that state as it was.
using Expected = std::optional<bool>;
constexpr Expected kSame = std::nullopt;

// The before step runs ahead of the snapshot and happen after it, so the six expectations describe
// the effect of happen alone. They stand in the same order as the members of Buttons.
struct StateRow {
  const char* event;
  std::function<void(Window&)> before;
  std::function<void(Window&)> happen;
  Expected einfuegenEnabled, einfuegenVisible, aendernVisible, neuObjEnabled, loeschenEnabled, speichernEnabled;
};

// A line has eight fields, hence seven commas even when the last ones are empty: name, comment,
// longitude, latitude, postal code, town, street and house number.
const char* const kTwoObjects = "Turm,Nord,13.5,52.5,,,,\r\nHaus,,1,2,,,,\r\n";

// As after opening a file and picking its first object: "Ändern" offered, nothing modified.
void openedAndPicked(Window& w) {
  w.load(kTwoObjects);
  w.form.ObjektCB.pick(1);
}

TEST(ObjectCommandStates, EachEventSetsTheButtonsOfItsRowAndLeavesTheRest) {
  // Two separate conditions show in the marker rows. A text exactly equal to the marker disables
  // "Einfügen" and "Neues Objekt", and another letter case does not count as equal. Whether
  // "Ändern" replaces "Einfügen" depends on the picked entry having an object line, so an object
  // named like the marker gets a visible "Ändern" while "Einfügen" is both hidden and disabled.
  const StateRow rows[] = {
      {"window opens", [](Window&) {}, [](Window&) {}, false, true, false, false, false, false},
      {"Neue Kategorie", openedAndPicked, [](Window& w) { w.form.neuBtn.click(); },  //
       kSame, kSame, kSame, kSame, kSame, true},
      {"Neues Objekt", openedAndPicked, [](Window& w) { w.form.neuObjBtn.click(); },  //
       false, true, false, false, true, kSame},
      {"Einfuegen", [](Window& w) { w.typeName("Turm"); }, [](Window& w) { w.form.einfuegenBtn.click(); },  //
       false, kSame, kSame, false, kSame, true},
      {"Aendern", openedAndPicked, [](Window& w) { w.form.aendernBtn.click(); },  //
       kSame, kSame, kSame, kSame, kSame, true},
      {"Loeschen", openedAndPicked, [](Window& w) { w.form.loeschenBtn.click(); },  //
       kSame, kSame, kSame, kSame, true, true},
      {"pick of an object", [](Window& w) { w.load(kTwoObjects); }, [](Window& w) { w.form.ObjektCB.pick(2); },  //
       true, false, true, true, true, kSame},
      {"typing a new name", openedAndPicked, [](Window& w) { w.typeName("Neu"); },  //
       true, true, false, true, true, kSame},
      {"typing the marker in other letter case", [](Window&) {}, [](Window& w) { w.typeName(" === neu ==="); },  //
       true, true, false, true, true, kSame},
      {"pick of the marker", openedAndPicked, [](Window& w) { w.form.ObjektCB.pick(0); },  //
       false, true, false, false, kSame, kSame},
      // Pasted, since typing it key by key passes through texts that are not the marker.
      {"pasting the marker exactly", [](Window&) {}, [](Window& w) { w.pasteName(kMarker); },  //
       false, true, false, false, kSame, kSame},
      {"pick of an object named like the marker", [](Window& w) { w.load(kMarker + ",x,1,2,,,,\r\n"); },
       [](Window& w) { w.form.ObjektCB.pick(1); },  //
       false, false, true, false, kSame, kSame},
  };
  for (const StateRow& row : rows) {
    SCOPED_TRACE(row.event);
    // Each row gets a window of its own, since button states left by one event would change what
    // kSame means for the next.
    auto w = std::make_unique<Window>();
    row.before(*w);
    const Buttons before = buttonsOf(w->form);
    row.happen(*w);
    // kSame falls back to the snapshot. After openedAndPicked the states are true, false, true,
    // true, true, false; picking the marker gives false, true, false, false and keeps the last
    // two, so "Löschen" stays enabled and "Speichern" disabled.
    const Buttons expected{
        row.einfuegenEnabled.value_or(before.einfuegenEnabled), row.einfuegenVisible.value_or(before.einfuegenVisible),
        row.aendernVisible.value_or(before.aendernVisible),     row.neuObjEnabled.value_or(before.neuObjEnabled),
        row.loeschenEnabled.value_or(before.loeschenEnabled),   row.speichernEnabled.value_or(before.speichernEnabled)};
    EXPECT_EQ(buttonsOf(w->form), expected);
    // An event that failed could also leave the buttons as they were and so pass a row of kSame,
    // which is why failures are ruled out separately.
    EXPECT_TRUE(w->platform.failures.empty());
  }
}

class ObjectCommandsTest : public ::testing::Test {
 protected:
  Window w;
  // Refers into w, so it has to be declared after it: members are initialized in declaration
  // order.
  TForm1& form = w.form;
};

TEST_F(ObjectCommandsTest, InsertingAppendsTheLineAndAnEntryAndReturnsToTheMarker) {
  w.typeName("Turm");
  form.KommentarEd.typeText("Eingang, Nordseite");
  form.LGEd.typeText("13.5");
  form.laengeCB.setItemIndex(1);
  form.BGEd.typeText("52.5");
  form.StrasseEd.typeText("Hauptstr.");
  form.NrEd.typeText("12");
  form.PLZEd.typeText("10115");
  form.OrtEd.typeText("Berlin");
  form.einfuegenBtn.click();

  // The comma in the comment becomes a semicolon because commas separate the fields. West is
  // stored as a minus sign, so 13.5 with "W" gives -13.5, while the latitude with "N" stays
  // positive.
  EXPECT_EQ(w.lines(), std::vector<std::string>{"Turm,Eingang; Nordseite,-13.5,52.5,10115,Berlin,Hauptstr.,12"});
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Turm"}));
  EXPECT_EQ(form.ObjektCB.text(), kMarker);
  // The selector shows the marker's text but has no entry selected, unlike after "Neues Objekt",
  // which selects entry 0.
  EXPECT_EQ(form.ObjektCB.itemIndex(), -1);
  EXPECT_TRUE(form.ObjektCB.focused());
  for (const TextField* field :
       {&form.KommentarEd, &form.LGEd, &form.BGEd, &form.StrasseEd, &form.NrEd, &form.PLZEd, &form.OrtEd}) {
    EXPECT_EQ(field->text(), "") << field->name();
  }
  // Inserting empties the text fields but leaves the hemisphere as chosen, so the next object
  // starts with "W" too.
  EXPECT_EQ(form.laengeCB.text(), "W");

  // The first object inserted is entry 1, and picking it shows line 0.
  form.ObjektCB.pick(1);
  EXPECT_EQ(form.KommentarEd.text(), "Eingang; Nordseite");
  EXPECT_EQ(form.LGEd.text(), "13.5");
  EXPECT_EQ(form.OrtEd.text(), "Berlin");
}

TEST_F(ObjectCommandsTest, ACommaInTheNameBecomesASemicolonInTheLineTheEntryAndTheSelector) {
  w.typeName("Turm, alt");
  form.PLZEd.typeText("1,2");
  form.einfuegenBtn.click();
  // The decimal panel passes empty coordinates into the line as they are; it takes no number for
  // an insert to succeed.
  EXPECT_EQ(w.lines(), std::vector<std::string>{"Turm; alt,,,,1;2,,,"});
  EXPECT_EQ(w.entries(), w.expectedEntries());
  EXPECT_EQ(w.entries().back(), "Turm; alt");
}

TEST_F(ObjectCommandsTest, InsertingFromTheDmsPanelClearsDecimalAndDmsFieldsButNotDmFieldsOrSelectors) {
  w.typeName("Turm");
  // The panels are switched by visibility alone, without a click on a notation button, so no
  // conversion touches the fields. The insert takes its coordinates from the panel that is
  // visible.
  form.Standort1GB.setVisible(false);
  form.Standort2GB.setVisible(true);
  form.lgGrdEd.setText("13");
  form.lgMinEd.setText("24");
  form.lgSecEd.setText("30");
  form.laenge1CB.setItemIndex(1);
  form.brGrdEd.setText("52");
  form.brminEd.setText("31");
  form.brSecEd.setText("12.5");
  // These values belong to the hidden decimal-minutes panel. They must neither reach the line nor
  // be cleared by the insert.
  form.lg1GrdEd.setText("7");
  form.br1MinEd.setText("1.5");
  form.breite2CB.setItemIndex(1);
  form.einfuegenBtn.click();

  // Longitude: (30 / 60 + 24) / 60 = 0.408333..., cut to 13.40833 and negative for "W". Latitude:
  // (12.5 / 60 + 31) / 60 = 0.520138..., cut to 52.52013.
  EXPECT_EQ(w.lines(), std::vector<std::string>{"Turm,,-13.40833,52.52013,,,,"});
  for (const TextField* field :
       {&form.lgGrdEd, &form.lgMinEd, &form.lgSecEd, &form.brGrdEd, &form.brminEd, &form.brSecEd}) {
    EXPECT_EQ(field->text(), "") << field->name();
  }
  EXPECT_EQ(form.lg1GrdEd.text(), "7");
  EXPECT_EQ(form.br1MinEd.text(), "1.5");
  EXPECT_EQ(form.laenge1CB.text(), "W");
  EXPECT_EQ(form.breite2CB.text(), "S");
  EXPECT_TRUE(form.Standort2GB.visible());
  EXPECT_FALSE(form.Standort1GB.visible());
}

TEST_F(ObjectCommandsTest, TwoObjectsOfTheSameNameKeepTheirOwnLines) {
  w.insert("Turm", "erster");
  w.insert("Turm", "zweiter");
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Turm", "Turm"}));
  form.ObjektCB.pick(1);
  EXPECT_EQ(form.KommentarEd.text(), "erster");
  form.ObjektCB.pick(2);
  EXPECT_EQ(form.KommentarEd.text(), "zweiter");
}

TEST_F(ObjectCommandsTest, AnEmptyTypedNameIsNoMarkerAndGivesAnEntryWithTheEmptyName) {
  w.typeName("");
  EXPECT_EQ(form.ObjektCB.text(), "");
  EXPECT_TRUE(form.einfuegenBtn.enabled());
  form.einfuegenBtn.click();
  EXPECT_EQ(w.lines(), std::vector<std::string>{",,,,,,,"});
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, ""}));
}

TEST_F(ObjectCommandsTest, TypingANameShowsEmptyFieldsButKeepsDmsAndDmFields) {
  openedAndPicked(w);
  // Filled after the pick, so that the typing below is the one event that could clear them.
  form.lgSecEd.setText("30");
  form.br1MinEd.setText("1.5");
  w.typeName("Neu");
  EXPECT_EQ(form.ObjektCB.text(), "Neu");
  EXPECT_EQ(form.KommentarEd.text(), "");
  EXPECT_EQ(form.LGEd.text(), "");
  EXPECT_EQ(form.laengeCB.text(), "O");
  EXPECT_EQ(form.lgSecEd.text(), "30");
  EXPECT_EQ(form.br1MinEd.text(), "1.5");
}

TEST_F(ObjectCommandsTest, PickingAnObjectShowsItsLineAndKeepsThePickedText) {
  w.load("Turm,Nord,-13.5,52.5,10115,Berlin,Hauptstr.,12\r\nHaus,,1,2,,,,\r\n");
  // Picking starts with the decimal-minutes panel showing, to prove that it brings the decimal
  // panel back.
  form.Standort1GB.setVisible(false);
  form.Standort3GB.setVisible(true);
  form.ObjektCB.pick(1);
  EXPECT_EQ(form.ObjektCB.text(), "Turm");
  EXPECT_EQ(form.ObjektCB.itemIndex(), 1);
  EXPECT_TRUE(form.Standort1GB.visible());
  EXPECT_FALSE(form.Standort3GB.visible());
  EXPECT_EQ(form.KommentarEd.text(), "Nord");
  // The stored -13.5 is split into a value without sign and the hemisphere "W".
  EXPECT_EQ(form.LGEd.text(), "13.5");
  EXPECT_EQ(form.laengeCB.text(), "W");
  EXPECT_EQ(form.NrEd.text(), "12");

  // The marker has no line: empty fields, "Einfügen" offered but disabled.
  form.ObjektCB.pick(0);
  EXPECT_EQ(form.KommentarEd.text(), "");
  EXPECT_EQ(form.laengeCB.text(), "O");
}

TEST_F(ObjectCommandsTest, ABlankLineIsPickedLikeANewObject) {
  w.load("Turm,,1,2,,,,\r\n\r\nHaus,,3,4,,,,\r\n");
  form.ObjektCB.pick(2);
  EXPECT_EQ(form.ObjektCB.text(), "");
  EXPECT_TRUE(form.einfuegenBtn.visible());
  EXPECT_FALSE(form.aendernBtn.visible());
}

TEST_F(ObjectCommandsTest, ChangingReplacesTheSelectedLineAndLeavesEverythingElse) {
  openedAndPicked(w);
  form.KommentarEd.setText("Nord, oben");
  form.OrtEd.typeText("Berlin");
  const Buttons before = buttonsOf(form);
  form.aendernBtn.click();

  EXPECT_EQ(w.lines(), (std::vector<std::string>{"Turm,Nord; oben,13.5,52.5,,Berlin,,", "Haus,,1,2,,,,"}));
  // A change keeps the number and order of the entries and the selection, so "Ändern" can be
  // clicked again for the same object.
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Turm", "Haus"}));
  EXPECT_EQ(form.ObjektCB.text(), "Turm");
  EXPECT_EQ(form.ObjektCB.itemIndex(), 1);
  EXPECT_EQ(form.KommentarEd.text(), "Nord; oben");
  EXPECT_EQ(form.OrtEd.text(), "Berlin");
  // Of the six states, "Speichern" alone turns on.
  EXPECT_EQ(buttonsOf(form), (Buttons{before.einfuegenEnabled, before.einfuegenVisible, before.aendernVisible,
                                      before.neuObjEnabled, before.loeschenEnabled, true}));
}

TEST_F(ObjectCommandsTest, ALineOfFiveThousandCharactersIsShownChangedAndKeptWhole) {
  // The name with its comma, 4980 characters of comment and 30 more for the rest make a line of
  // 5015, just over the length asserted below.
  const std::string comment(4980, 'k');
  const std::string line = "Lang," + comment + ",13.5,52.5,10115,,Hauptstr.,12";
  ASSERT_GT(line.size(), 5000u);
  w.load("Turm,,1,2,,,,\r\n" + line + "\r\n");
  form.ObjektCB.pick(2);
  EXPECT_EQ(form.KommentarEd.text(), comment);
  EXPECT_EQ(form.NrEd.text(), "12");
  form.OrtEd.typeText("Berlin");
  form.aendernBtn.click();
  const std::string changed = "Lang," + comment + ",13.5,52.5,10115,Berlin,Hauptstr.,12";
  EXPECT_EQ(w.lines(), (std::vector<std::string>{"Turm,,1,2,,,,", changed}));
  // The full text also shows that the neighbouring line and the line breaks came through
  // unchanged.
  EXPECT_EQ(form.Memo.lines().text(), "Turm,,1,2,,,,\r\n" + changed + "\r\n");
}

TEST_F(ObjectCommandsTest, DeletingTheFifthObjectShowsAndSelectsTheFirst) {
  std::string text;
  for (int i = 1; i <= 6; ++i) text += "Objekt" + std::to_string(i) + ",Kommentar" + std::to_string(i) + ",1,2,,,,\r\n";
  w.load(text);
  form.ObjektCB.pick(5);
  form.loeschenBtn.click();

  EXPECT_EQ(w.lines().size(), 5u);
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Objekt1", "Objekt2", "Objekt3", "Objekt4", "Objekt6"}));
  EXPECT_EQ(form.ObjektCB.itemIndex(), 1);
  EXPECT_EQ(form.ObjektCB.text(), "Objekt1");
  EXPECT_EQ(form.KommentarEd.text(), "Kommentar1");
  EXPECT_TRUE(form.speichernBtn.enabled());
  // "Ändern" right away changes the first object, the one shown.
  form.KommentarEd.setText("neu");
  form.aendernBtn.click();
  EXPECT_EQ(w.lines().front(), "Objekt1,neu,1,2,,,,");
}

TEST_F(ObjectCommandsTest, DeletingTheOnlyObjectLeavesAnEmptyCategory) {
  w.insert("Turm", "Nord", "13.5", "52.5");
  form.ObjektCB.pick(1);
  form.laengeCB.setItemIndex(1);
  form.loeschenBtn.click();

  EXPECT_TRUE(w.lines().empty());
  EXPECT_EQ(w.entries(), std::vector<std::string>{kMarker});
  EXPECT_EQ(form.ObjektCB.itemIndex(), -1);
  // With no object left there is nothing to show: the text is empty, not the marker, although the
  // marker is still in the list.
  EXPECT_EQ(form.ObjektCB.text(), "");
  for (const TextField* field :
       {&form.KommentarEd, &form.LGEd, &form.BGEd, &form.StrasseEd, &form.NrEd, &form.PLZEd, &form.OrtEd}) {
    EXPECT_EQ(field->text(), "") << field->name();
  }
  EXPECT_EQ(form.laengeCB.text(), "O");
  EXPECT_EQ(form.breiteCB.text(), "N");
  EXPECT_TRUE(form.loeschenBtn.enabled());
}

TEST_F(ObjectCommandsTest, DeletingWithTheMarkerSelectedRemovesNothingButShowsTheFirstObject) {
  w.load(kTwoObjects);
  form.ObjektCB.pick(2);
  // "Neues Objekt" selects the marker but leaves "Löschen" enabled, so the click below is possible
  // with no object selected.
  form.neuObjBtn.click();
  ASSERT_EQ(form.ObjektCB.itemIndex(), 0);
  form.loeschenBtn.click();

  EXPECT_EQ(w.lines().size(), 2u);
  EXPECT_EQ(form.ObjektCB.itemIndex(), 1);
  EXPECT_EQ(form.ObjektCB.text(), "Turm");
  EXPECT_EQ(form.KommentarEd.text(), "Nord");
  // "Speichern" turns on although no line was removed: the click counts as a modification either
  // way.
  EXPECT_TRUE(form.speichernBtn.enabled());
}

TEST_F(ObjectCommandsTest, AFailingInsertChangesNeitherListNorSelectorAndKeepsTheSemicolon) {
  w.insert("Turm", "erster");
  // The first insert turned "Speichern" on. It is switched off here so that a failing insert that
  // set it again would show up in the comparison of the buttons.
  form.speichernBtn.setEnabled(false);
  w.typeName("Haus");
  form.KommentarEd.typeText("Eingang, Nordseite");
  form.Standort1GB.setVisible(false);
  form.Standort2GB.setVisible(true);
  // Degrees and minutes stay empty. Unlike the decimal panel, this one has to read its parts as
  // numbers, so the insert fails.
  form.lgSecEd.setText("12");
  const Buttons before = buttonsOf(form);
  form.einfuegenBtn.click();

  EXPECT_EQ(w.platform.failures, std::vector<std::string>{de("'' ist kein gültiger Gleitkommawert.")});
  EXPECT_EQ(w.lines().size(), 1u);
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Turm"}));
  EXPECT_EQ(form.ObjektCB.text(), "Haus");
  // The comma in the field is already replaced when the coordinates fail, and the failure does not
  // undo it. The typed name and the seconds stay as well, so the user can correct the input and
  // try again.
  EXPECT_EQ(form.KommentarEd.text(), "Eingang; Nordseite");
  EXPECT_EQ(form.lgSecEd.text(), "12");
  EXPECT_EQ(buttonsOf(form), before);
}

TEST_F(ObjectCommandsTest, AFailingChangeReplacesNothingAndLeavesTheModifiedStateOff) {
  openedAndPicked(w);
  form.Standort1GB.setVisible(false);
  form.Standort3GB.setVisible(true);
  // The minutes are valid, so the failure comes from the degrees, whose text the message quotes.
  form.lg1MinEd.setText("30");
  form.lg1GrdEd.setText("x");
  form.aendernBtn.click();

  EXPECT_EQ(w.platform.failures, std::vector<std::string>{de("'x' ist kein gültiger Gleitkommawert.")});
  EXPECT_EQ(w.lines().front(), "Turm,Nord,13.5,52.5,,,,");
  EXPECT_FALSE(form.speichernBtn.enabled());
}

TEST_F(ObjectCommandsTest, NewObjectClearsTheFieldsAndReturnsToTheMarkerLeavingDmFieldsAndList) {
  openedAndPicked(w);
  form.Standort1GB.setVisible(false);
  form.Standort2GB.setVisible(true);
  form.lgGrdEd.setText("13");
  form.brSecEd.setText("12.5");
  form.laenge1CB.setItemIndex(1);
  form.breite1CB.setItemIndex(1);
  form.breiteCB.setItemIndex(1);
  // The decimal-minutes fields and selectors are set to values other than their defaults, so that
  // a reset of them would be seen. "Neues Objekt" clears the decimal and the
  // degrees-minutes-seconds controls but leaves these.
  form.lg1GrdEd.setText("7");
  form.laenge2CB.setItemIndex(1);
  form.breite2CB.setItemIndex(1);
  form.KategorieEd.setText(de("Türme"));
  form.neuObjBtn.click();

  for (const TextField* field : {&form.KommentarEd, &form.LGEd, &form.BGEd, &form.StrasseEd, &form.NrEd, &form.PLZEd,
                                 &form.OrtEd, &form.lgGrdEd, &form.brSecEd}) {
    EXPECT_EQ(field->text(), "") << field->name();
  }
  for (const ComboBox* selector : {&form.laengeCB, &form.laenge1CB, &form.breiteCB, &form.breite1CB}) {
    EXPECT_EQ(selector->itemIndex(), 0) << selector->name();
  }
  EXPECT_EQ(form.laenge2CB.text(), "W");
  EXPECT_EQ(form.breite2CB.text(), "S");
  EXPECT_EQ(form.lg1GrdEd.text(), "7");
  EXPECT_TRUE(form.Standort1GB.visible());
  EXPECT_FALSE(form.Standort2GB.visible());
  // The notation button has to follow the panel, or the window would show one notation and mark
  // another.
  EXPECT_TRUE(form.RadioButton1.checked());
  EXPECT_EQ(form.ObjektCB.itemIndex(), 0);
  EXPECT_EQ(form.ObjektCB.text(), kMarker);
  EXPECT_TRUE(form.ObjektCB.focused());
  EXPECT_EQ(form.KategorieEd.text(), de("Türme"));
  EXPECT_EQ(w.lines().size(), 2u);
  // Clearing the fields changes no line, so there is nothing new to save.
  EXPECT_FALSE(form.speichernBtn.enabled());
}

TEST_F(ObjectCommandsTest, NewCategoryEmptiesListAndSelectorButKeepsButtonsPanelAndDmsFields) {
  openedAndPicked(w);
  form.KategorieEd.setText(de("Türme"));
  form.Standort1GB.setVisible(false);
  form.Standort2GB.setVisible(true);
  form.lgGrdEd.setText("13");
  form.lgMinEd.setText("24");
  form.lgSecEd.setText("30");
  // Set together with the three fields above to show that "Neue Kategorie", unlike "Neues Objekt",
  // leaves this panel visible and its controls filled.
  form.laenge1CB.setItemIndex(1);
  form.neuBtn.click();

  EXPECT_EQ(form.KategorieEd.text(), "");
  EXPECT_TRUE(form.KategorieEd.focused());
  EXPECT_TRUE(w.lines().empty());
  EXPECT_EQ(w.entries(), std::vector<std::string>{kMarker});
  EXPECT_EQ(form.ObjektCB.text(), "");
  EXPECT_EQ(form.ObjektCB.itemIndex(), -1);
  for (const TextField* field :
       {&form.KommentarEd, &form.LGEd, &form.BGEd, &form.StrasseEd, &form.NrEd, &form.PLZEd, &form.OrtEd}) {
    EXPECT_EQ(field->text(), "") << field->name();
  }
  EXPECT_EQ(form.lgSecEd.text(), "30");
  EXPECT_EQ(form.laenge1CB.text(), "W");
  EXPECT_TRUE(form.Standort2GB.visible());
  EXPECT_TRUE(form.speichernBtn.enabled());

  // "Ändern" still shows from the previous category; with nothing selected it replaces no line.
  ASSERT_TRUE(form.aendernBtn.visible());
  // Switched off again so that the effect of "Ändern" can be told from that of "Neue Kategorie".
  // The click has no line to replace and reports no failure, yet still turns "Speichern" on.
  form.speichernBtn.setEnabled(false);
  form.aendernBtn.click();
  EXPECT_TRUE(w.lines().empty());
  EXPECT_TRUE(form.speichernBtn.enabled());
  EXPECT_TRUE(w.platform.failures.empty());

  // The first object of the new category becomes entry 1.
  w.typeName("Turm");
  form.einfuegenBtn.click();
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Turm"}));
}

TEST_F(ObjectCommandsTest, RebuildingTheSelectorGivesTheMarkerAndOneNamePerLineWithNoTextOrSelection) {
  w.load("Turm,,1,2,,,,\r\n\r\nohne Komma\r\n" + de("Mühle") + ",x\r\n");
  // Gives the selector a text and a selection, which the rebuild then has to clear.
  form.ObjektCB.pick(4);
  ObjektlisteAufbauen(form.ObjektCB);
  // The blank line and the line without a comma both give an empty name. They still get an entry
  // each, since leaving one out would shift later entries away from their lines.
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "Turm", "", "", de("Mühle")}));
  EXPECT_EQ(form.ObjektCB.text(), "");
  EXPECT_EQ(form.ObjektCB.itemIndex(), -1);
}

TEST_F(ObjectCommandsTest, EntriesFollowTheLinesThroughAWholeSession) {
  w.insert("A", "1");
  w.insert("B", "2");
  w.insert("C", "3");
  // Entry 2 is B, changed without an edit, and entry 3 is C, which is then deleted. D is added
  // afterwards and so takes the place of C.
  form.ObjektCB.pick(2);
  form.aendernBtn.click();
  form.ObjektCB.pick(3);
  form.loeschenBtn.click();
  w.insert("D", "4");
  // Compared with the lines first and then with fixed names: the first check alone would pass if
  // the wrong line had been deleted from both lists.
  EXPECT_EQ(w.entries(), w.expectedEntries());
  EXPECT_EQ(w.entries(), (std::vector<std::string>{kMarker, "A", "B", "D"}));
}

}  // namespace
