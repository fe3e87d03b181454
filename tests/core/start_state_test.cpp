// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: every control's kind, place, content and state, its looks and its wiring.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/multi_line_text.h"
#include "controls/text_field.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "shell/home_page.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace {

using K = ControlKind;

enum State : unsigned { Plain = 0, Disabled = 1, Hidden = 2, Checked = 4, Hand = 8 };

struct Expected {
  const char* name;
  ControlKind kind;
  const char* parent;
  Bounds place;
  const char* content;  // caption, or the text of text fields and combo boxes; UTF-8
  int tab;              // -1: no place in the tab order
  unsigned state = Plain;
  std::size_t maxLength = 0;
  const char* hint = "";
};

void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

// The window's controls as they must open, row by row.
const std::vector<Expected> kControls = {
    // Top lines.
    {"Label1", K::Label, "Form1", {16, 16}, "Kategorie", -1},
    {"KategorieEd", K::TextField, "Form1", {96, 15, 97, 21}, "", 0},
    {"Panel1", K::Panel, "Form1", {200, 16, 21, 21}, nullptr, 17, Disabled},
    {"symbol", K::Picture, "Panel1", {1, 1, 19, 19}, nullptr, -1, Hand, 0, "Hier klicken, um neues Symbol einzufügen"},
    {"Label2", K::Label, "Form1", {264, 16}, "Objekt", -1},
    {"ObjektCB", K::ComboBox, "Form1", {312, 16, 121, 21}, " === NEU ===", 1},
    {"Label3", K::Label, "Form1", {16, 48}, "Kommentar", -1},
    {"KommentarEd", K::TextField, "Form1", {96, 47, 337, 21}, "", 2},
    // Decimal panel.
    {"Standort1GB", K::GroupBox, "Form1", {8, 72, 433, 73}, " Koordinaten ", 4},
    {"Label4", K::Label, "Standort1GB", {8, 22}, "Längengrad", -1},
    {"LGEd", K::TextField, "Standort1GB", {88, 20, 85, 21}, "", 0},
    {"laengeCB", K::ComboBox, "Standort1GB", {176, 20, 36, 21}, "O", 1},
    {"Label5", K::Label, "Standort1GB", {224, 22}, "Breitengrad", -1},
    {"BGEd", K::TextField, "Standort1GB", {304, 20, 85, 21}, "", 2},
    {"breiteCB", K::ComboBox, "Standort1GB", {392, 20, 36, 21}, "N", 3},
    {"RadioButton1", K::RadioButton, "Standort1GB", {120, 48, 65, 17}, "xx.xxxxx", 4, Checked},
    {"RadioButton2", K::RadioButton, "Standort1GB", {184, 48, 81, 17}, "xx mm ss.s", 5},
    {"RadioButton7", K::RadioButton, "Standort1GB", {264, 48, 97, 17}, "xx mm.mmmm", 6},
    // Degrees, minutes and seconds panel.
    {"Standort2GB", K::GroupBox, "Form1", {8, 72, 433, 73}, " Koordinaten ", 3, Hidden},
    {"Label10", K::Label, "Standort2GB", {8, 22}, "Länge", -1},
    {"lgGrdEd", K::TextField, "Standort2GB", {56, 20, 33, 21}, "", 0, Plain, 3},
    {"Label12", K::Label, "Standort2GB", {88, 20}, "°", -1},
    {"lgMinEd", K::TextField, "Standort2GB", {96, 20, 33, 21}, "", 1, Plain, 2},
    {"Label13", K::Label, "Standort2GB", {128, 20}, "'", -1},
    {"lgSecEd", K::TextField, "Standort2GB", {136, 20, 33, 21}, "", 2, Plain, 5},
    {"Label14", K::Label, "Standort2GB", {168, 20}, "''", -1},
    {"laenge1CB", K::ComboBox, "Standort2GB", {176, 20, 36, 21}, "O", 3},
    {"Label11", K::Label, "Standort2GB", {224, 22}, "Breite", -1},
    {"brGrdEd", K::TextField, "Standort2GB", {272, 20, 33, 21}, "", 4, Plain, 3},
    {"Label15", K::Label, "Standort2GB", {304, 20}, "°", -1},
    {"brminEd", K::TextField, "Standort2GB", {312, 20, 33, 21}, "", 5, Plain, 2},
    {"Label16", K::Label, "Standort2GB", {344, 20}, "'", -1},
    {"brSecEd", K::TextField, "Standort2GB", {352, 20, 33, 21}, "", 6, Plain, 5},
    {"Label17", K::Label, "Standort2GB", {384, 20}, "''", -1},
    {"breite1CB", K::ComboBox, "Standort2GB", {392, 20, 36, 21}, "N", 7},
    {"RadioButton3", K::RadioButton, "Standort2GB", {120, 48, 65, 17}, "xx.xxxxx", 9},
    {"RadioButton4", K::RadioButton, "Standort2GB", {184, 48, 73, 17}, "xx mm ss.s", 8, Checked},
    {"RadioButton8", K::RadioButton, "Standort2GB", {264, 48, 97, 17}, "xx mm.mmmm", 10},
    // Degrees and decimal minutes panel.
    {"Standort3GB", K::GroupBox, "Form1", {8, 72, 433, 73}, " Koordinaten ", 16, Hidden},
    {"Label18", K::Label, "Standort3GB", {8, 22}, "Länge", -1},
    {"lg1GrdEd", K::TextField, "Standort3GB", {56, 20, 33, 21}, "", 0, Plain, 3},
    {"Label20", K::Label, "Standort3GB", {88, 20}, "°", -1},
    {"lg1MinEd", K::TextField, "Standort3GB", {96, 20, 73, 21}, "", 1, Plain, 7},
    {"Label21", K::Label, "Standort3GB", {168, 20}, "'", -1},
    {"laenge2CB", K::ComboBox, "Standort3GB", {176, 20, 36, 21}, "O", 2},
    {"Label19", K::Label, "Standort3GB", {224, 22}, "Breite", -1},
    {"br1GrdEd", K::TextField, "Standort3GB", {272, 20, 33, 21}, "", 3, Plain, 3},
    {"Label23", K::Label, "Standort3GB", {304, 20}, "°", -1},
    {"br1MinEd", K::TextField, "Standort3GB", {312, 20, 73, 21}, "", 4, Plain, 7},
    {"Label25", K::Label, "Standort3GB", {384, 20}, "'", -1},
    {"breite2CB", K::ComboBox, "Standort3GB", {392, 20, 36, 21}, "N", 5},
    {"RadioButton5", K::RadioButton, "Standort3GB", {120, 48, 65, 17}, "xx.xxxxx", 7},
    {"RadioButton6", K::RadioButton, "Standort3GB", {184, 48, 73, 17}, "xx mm ss.s", 6},
    {"RadioButton9", K::RadioButton, "Standort3GB", {264, 48, 97, 17}, "xx mm.mmmm", 8, Checked},
    // Address panel.
    {"AdressGB", K::GroupBox, "Form1", {8, 144, 433, 89}, " Adresse ", 5},
    {"Label6", K::Label, "AdressGB", {8, 22}, "Strasse", -1},
    {"StrasseEd", K::TextField, "AdressGB", {88, 20, 265, 21}, "", 0},
    {"Label9", K::Label, "AdressGB", {368, 22}, "Nr.", -1},
    {"NrEd", K::TextField, "AdressGB", {392, 20, 33, 21}, "", 1, Plain, 3},
    {"Label7", K::Label, "AdressGB", {8, 54}, "PLZ", -1},
    {"PLZEd", K::TextField, "AdressGB", {88, 52, 73, 21}, "", 2, Plain, 5},
    {"Label8", K::Label, "AdressGB", {240, 54}, "Ort", -1},
    {"OrtEd", K::TextField, "AdressGB", {304, 52, 121, 21}, "", 3},
    // Buttons and logo.
    {"neuBtn", K::Button, "Form1", {8, 240, 105, 25}, "Neue Kategorie", 7, Plain, 0, "Neue Kategorie erstellen"},
    {"neuObjBtn", K::Button, "Form1", {112, 240, 105, 25}, "Neues Objekt", 10, Disabled, 0, "Neues Objekt erstellen"},
    {"einfuegenBtn", K::Button, "Form1", {216, 240, 105, 25}, "Einfügen", 6, Disabled, 0, "Objekt einfügen"},
    {"aendernBtn", K::Button, "Form1", {216, 240, 105, 25}, "Ändern", 11, Hidden, 0, "Objekt ändern"},
    {"BitBtn1", K::Button, "Form1", {325, 240, 65, 25}, "&Hilfe", 15},
    {"speichernBtn", K::Button, "Form1", {8, 264, 105, 25}, "Speichern", 12, Disabled, 0, "Kategorie speichern"},
    {"ladenBtn", K::Button, "Form1", {112, 264, 105, 25}, "Öffnen", 13, Plain, 0, "Bestehende Kategorie öffnen"},
    {"loeschenBtn", K::Button, "Form1", {216, 264, 105, 25}, "Löschen", 14, Disabled, 0, "Objekt löschen"},
    {"endeBtn", K::Button, "Form1", {325, 264, 65, 25}, "Ende", 8, Plain, 0, "Programm beenden"},
    {"Image1", K::Picture, "Form1", {392, 240, 49, 49}, nullptr, -1, Hand, 0, kHomePageHint},
    // Hidden line list.
    {"Memo", K::MultiLineText, "Form1", {392, 8, 401, 73}, nullptr, 9, Hidden},
};

struct MainWindow : ::testing::Test, TestWindow {};

class StartState : public MainWindow, public ::testing::WithParamInterface<Expected> {};

std::string contentOf(const Control& control) {
  if (const auto* c = dynamic_cast<const Label*>(&control)) return c->caption();
  if (const auto* c = dynamic_cast<const GroupBox*>(&control)) return c->caption();
  if (const auto* c = dynamic_cast<const TextField*>(&control)) return c->text();
  if (const auto* c = dynamic_cast<const ComboBox*>(&control)) return c->text();
  if (const auto* c = dynamic_cast<const RadioButton*>(&control)) return c->caption();
  if (const auto* c = dynamic_cast<const Button*>(&control)) return c->caption();
  return {};
}

TEST_P(StartState, MatchesTheWindowsTable) {
  const Expected& e = GetParam();
  Control* control = form.findControl(e.name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->kind(), e.kind);
  ASSERT_NE(control->parent(), nullptr);
  EXPECT_EQ(control->parent()->name(), e.parent);
  EXPECT_EQ(control->bounds(), e.place);
  EXPECT_EQ(control->tabOrder(), e.tab);
  EXPECT_EQ(control->enabled(), !(e.state & Disabled));
  EXPECT_EQ(control->visible(), !(e.state & Hidden));
  EXPECT_EQ(control->handCursor(), (e.state & Hand) != 0);
  EXPECT_EQ(control->hint(), de(e.hint));
  if (e.content != nullptr) {
    EXPECT_EQ(contentOf(*control), de(e.content));
  }
  if (auto* radio = dynamic_cast<RadioButton*>(control)) {
    EXPECT_EQ(radio->checked(), (e.state & Checked) != 0);
  }
  if (auto* field = dynamic_cast<TextField*>(control)) {
    EXPECT_EQ(field->maxLength(), e.maxLength);
  }
  if (auto* memo = dynamic_cast<MultiLineText*>(control)) {
    EXPECT_EQ(memo->lines().count(), 0);
  }
  if (auto* picture = dynamic_cast<Picture*>(control)) {
    EXPECT_FALSE(picture->image().isNull());
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, StartState, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

void collectNames(const Container& container, std::vector<std::string>& names) {
  for (const Control* child : container.children()) {
    names.push_back(child->name());
    if (const auto* inner = dynamic_cast<const Container*>(child)) collectNames(*inner, names);
  }
}

TEST_F(MainWindow, HoldsExactlyTheControlsOfTheTableEachOnce) {
  std::vector<std::string> names;
  collectNames(form, names);
  std::multiset<std::string> held(names.begin(), names.end());
  std::multiset<std::string> expected;
  for (const Expected& e : kControls) expected.insert(e.name);
  EXPECT_EQ(held, expected);
}

struct Selector {
  const char* name;
  std::vector<std::string> items;
  int itemIndex;
  bool typeAhead;
};

void PrintTo(const Selector& selector, std::ostream* out) { *out << selector.name; }

class ComboBoxStart : public MainWindow, public ::testing::WithParamInterface<Selector> {};

TEST_P(ComboBoxStart, HoldsItsEntriesAndSelection) {
  const Selector& s = GetParam();
  auto* combo = dynamic_cast<ComboBox*>(form.findControl(s.name));
  ASSERT_NE(combo, nullptr);
  std::vector<std::string> items;
  for (int i = 0; i < combo->items().count(); ++i) items.push_back(combo->items().text(i));
  EXPECT_EQ(items, s.items);
  EXPECT_EQ(combo->itemIndex(), s.itemIndex);
  EXPECT_EQ(combo->typeAhead(), s.typeAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Selectors, ComboBoxStart,
    ::testing::Values(Selector{"ObjektCB", {" === NEU ==="}, -1, false}, Selector{"laengeCB", {"O", "W"}, 0, true},
                      Selector{"breiteCB", {"N", "S"}, 0, true}, Selector{"laenge1CB", {"O", "W"}, 0, true},
                      Selector{"breite1CB", {"N", "S"}, 0, true}, Selector{"laenge2CB", {"O", "W"}, 0, true},
                      Selector{"breite2CB", {"N", "S"}, 0, true}),
    [](const ::testing::TestParamInfo<Selector>& info) { return std::string(info.param.name); });

TEST_F(MainWindow, OpensAsTheMainWindowWithItsCaptionAndPlace) {
  EXPECT_EQ(form.name(), "Form1");
  EXPECT_EQ(form.caption(), de("Favoriten für Destinator PN"));
  EXPECT_EQ(form.bounds(), (Bounds{433, 184, 450, 295}));
  EXPECT_TRUE(form.isMainWindow());
  EXPECT_TRUE(form.visible());
  EXPECT_FALSE(form.closed());
  EXPECT_FALSE(hilfe.isMainWindow());
  EXPECT_FALSE(hilfe.visible());
}

TEST_F(MainWindow, KategorieEdIsFirstInTheTabOrderAndTakesTheFocus) {
  const auto order = form.tabOrderOfControls();
  ASSERT_FALSE(order.empty());
  const Control* first = order.front();
  EXPECT_TRUE(first->acceptsUserInput());
  EXPECT_EQ(first->name(), "KategorieEd");
  form.KategorieEd.setFocus();
  EXPECT_TRUE(form.KategorieEd.focused());
}

TEST_F(MainWindow, AClickOnTheSymbolInsideTheDisabledPanelDoesNothing) {
  int clicks = 0;
  form.symbol.OnClick = [&] { ++clicks; };  // the symbol's own handler is not under test here
  form.symbol.click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(form.symbol.acceptsUserInput());
  form.Panel1.setEnabled(true);
  form.symbol.click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(MainWindow, EndeIsACloseButtonAndHilfeTheOnlyAccessKey) {
  EXPECT_TRUE(form.endeBtn.closesWindow());
  for (const Expected& e : kControls) {
    if (e.kind != K::Button) continue;
    const auto* button = dynamic_cast<const Button*>(form.findControl(e.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->closesWindow(), button == &form.endeBtn) << e.name;
    EXPECT_EQ(button->caption().find('&') != std::string::npos, button == &form.BitBtn1) << e.name;
  }
}

TEST_F(MainWindow, FileDialogsStartWithTheirFiltersAndNoFileName) {
  EXPECT_EQ(form.OpenDialog.kind(), FileDialog::Kind::Open);
  // The category file comes first; other programs' files follow.
  EXPECT_EQ(form.OpenDialog.filter(),
            de("Destinator-Favorit|*.csv|GPX-Datei|*.gpx|KML-Datei|*.kml|"
               "Tabelle mit Kopfzeile|*.csv;*.txt|Alle unterstützten Dateien|*.csv;*.txt;*.gpx;*.kml"));
  EXPECT_EQ(form.OpenDialog.defaultExtension(), "");
  EXPECT_EQ(form.SaveDialog.kind(), FileDialog::Kind::Save);
  EXPECT_EQ(form.SaveDialog.filter(), "Destinator-Favorit|*.csv|GPX-Datei|*.gpx|KML-Datei|*.kml");
  EXPECT_EQ(form.SaveDialog.defaultExtension(), "csv");
  EXPECT_EQ(form.Symbol_laden.kind(), FileDialog::Kind::OpenPicture);
  EXPECT_EQ(form.Symbol_laden.filter(), "Bitmaps (*.bmp)|*.bmp");
  for (const FileDialog* dialog : {&form.OpenDialog, &form.SaveDialog, &form.Symbol_laden}) {
    EXPECT_EQ(dialog->fileName(), "");
  }
}

TEST_F(MainWindow, LabelsFieldsAndSelectorsHaveTheirLooks) {
  constexpr Rgb kNavy{0, 0, 128}, kSkyBlue{166, 202, 240}, kPaleGreen{192, 220, 192};
  const std::set<std::string> hemisphereSelectors = {"laengeCB",  "breiteCB",  "laenge1CB",
                                                     "breite1CB", "laenge2CB", "breite2CB"};
  ASSERT_TRUE(form.font().has_value());
  EXPECT_EQ(form.font()->family, "MS Sans Serif");
  EXPECT_EQ(form.font()->pixelHeight, 11);
  for (const Expected& e : kControls) {
    const Control& control = *form.findControl(e.name);
    if (e.kind == K::Label) {
      ASSERT_TRUE(control.font().has_value()) << e.name;
      EXPECT_EQ(control.font()->family, "Arial") << e.name;
      EXPECT_EQ(control.font()->pixelHeight, 13) << e.name;
      EXPECT_TRUE(control.font()->bold) << e.name;
      EXPECT_EQ(control.font()->color, kNavy) << e.name;
    } else {
      EXPECT_FALSE(control.font().has_value()) << e.name;  // the window's font
    }
    std::optional<Rgb> background;
    if (e.kind == K::TextField || std::string(e.name) == "ObjektCB") background = kSkyBlue;
    if (hemisphereSelectors.contains(e.name)) background = kPaleGreen;
    EXPECT_EQ(control.color(), background) << e.name;
  }
}

// Only the events of the window's event table carry a handler; every other event does nothing.
TEST_F(MainWindow, OnlyTheEventsOfTheEventTableAreWired) {
  const std::set<std::string> changeHandlers = {"KategorieEd", "ObjektCB"};
  const std::set<std::string> keyPressHandlers = {"LGEd",    "BGEd",    "lgGrdEd",  "lgMinEd",  "lgSecEd",  "brGrdEd",
                                                  "brminEd", "brSecEd", "lg1GrdEd", "lg1MinEd", "br1GrdEd", "br1MinEd"};
  const std::set<std::string> clickHandlers = {
      "symbol",       "neuBtn",       "neuObjBtn",    "einfuegenBtn", "aendernBtn",   "loeschenBtn",
      "speichernBtn", "ladenBtn",     "BitBtn1",      "Image1",       "RadioButton1", "RadioButton2",
      "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"};
  for (const Expected& e : kControls) {
    Control* control = form.findControl(e.name);
    const bool change = changeHandlers.contains(e.name), keyPress = keyPressHandlers.contains(e.name),
               click = clickHandlers.contains(e.name);
    if (auto* c = dynamic_cast<TextField*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnChange), change) << e.name;
      EXPECT_EQ(static_cast<bool>(c->OnKeyPress), keyPress) << e.name;
    } else if (auto* c = dynamic_cast<ComboBox*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnChange), change) << e.name;
    } else if (auto* c = dynamic_cast<RadioButton*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnClick), click) << e.name;
    } else if (auto* c = dynamic_cast<Button*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnClick), click) << e.name;
    } else if (auto* c = dynamic_cast<Picture*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnClick), click) << e.name;
    }
  }
  EXPECT_TRUE(static_cast<bool>(form.OnCloseQuery));
}

}  // namespace
