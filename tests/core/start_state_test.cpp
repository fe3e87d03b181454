// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: every control as the window's table says, what the table cannot say of itself, the looks
// and the wiring.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "controls/application.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/multi_line_text.h"
#include "controls/text_field.h"
#include "shell/event_wiring.h"
#include "shell/form1.h"
#include "shell/form1_controls.h"
#include "shell/hilfe_unit2.h"
#include "shell/home_page.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace {

using K = ControlKind;

// googletest constructs a new fixture object for each test, and with it a new TestWindow base. A
// test may therefore replace a handler or enable a panel without undoing it at its end. The
// inheritance also puts form and hilfe directly within reach of the test bodies.
struct MainWindow : ::testing::Test, TestWindow {};

// Each row of form1::kControls becomes a test of its own, so a wrong control fails under its own
// name and does not hide the rows after it.
class StartState : public MainWindow, public ::testing::WithParamInterface<ControlSpec> {};

// Tries the types from top to bottom and reads the caption or text from the first that matches. A
// dynamic_cast also matches derived classes, so the order counts as soon as one of these types
// derives from another. A control that matches none of them yields an empty string, and its row
// must then have an empty caption to pass.
std::string contentOf(const Control& control) {
  if (const auto* c = dynamic_cast<const Label*>(&control)) return c->caption();
  if (const auto* c = dynamic_cast<const GroupBox*>(&control)) return c->caption();
  if (const auto* c = dynamic_cast<const TextField*>(&control)) return c->text();
  if (const auto* c = dynamic_cast<const ComboBox*>(&control)) return c->text();
  if (const auto* c = dynamic_cast<const RadioButton*>(&control)) return c->caption();
  if (const auto* c = dynamic_cast<const Button*>(&control)) return c->caption();
  return {};
}

TEST_P(StartState, IsAsItsRowOfTheControlTableSays) {
  const ControlSpec& row = GetParam();
  // An unknown name gives null here. The assertion below ends this row's test in that case,
  // because everything after it dereferences the control.
  Control* control = form.findControl(std::string(row.name));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->kind(), row.kind);
  ASSERT_NE(control->parent(), nullptr);
  EXPECT_EQ(control->parent()->name(), row.parent);
  EXPECT_EQ(control->bounds(), row.place);
  EXPECT_EQ(control->tabOrder(), row.tab);
  // The state is a set of bits. Disabled and Hidden name the exceptions, so a state of 0 means
  // enabled, visible, unchecked and without the hand cursor.
  EXPECT_EQ(control->enabled(), !(row.state & Disabled));
  EXPECT_EQ(control->visible(), !(row.state & Hidden));
  EXPECT_EQ(control->handCursor(), (row.state & Hand) != 0);
  EXPECT_EQ(control->hint(), row.hint);
  // Null for anything but a combo box, which sends the choice below to the row's caption. A combo
  // box with an empty caption in its row needs at least one entry, since entry 0 is read.
  auto* selector = dynamic_cast<ComboBox*>(control);
  // A hemisphere selector shows its first entry, selected at start.
  const std::string content =
      selector != nullptr && row.caption.empty() ? selector->items().text(0) : std::string(row.caption);
  EXPECT_EQ(contentOf(*control), content);
  // From here on each cast adds the check of a property that only its type has. For the other
  // types the pointer is null and the check is skipped.
  if (auto* radio = dynamic_cast<RadioButton*>(control)) {
    EXPECT_EQ(radio->checked(), (row.state & Checked) != 0);
  }
  if (auto* field = dynamic_cast<TextField*>(control)) {
    EXPECT_EQ(field->maxLength(), row.maxLength);
  }
  if (auto* button = dynamic_cast<Button*>(control)) {
    EXPECT_EQ(button->glyph(), row.glyph);
  }
  if (auto* memo = dynamic_cast<MultiLineText*>(control)) {
    // An empty multi-line field has zero lines, not one empty line.
    EXPECT_EQ(memo->lines().count(), 0);
  }
  // contentOf has no branch for pictures, so this is where a picture's content is looked at: it
  // must hold an image from the start.
  if (auto* picture = dynamic_cast<Picture*>(control)) {
    EXPECT_FALSE(picture->image().isNull());
  }
}

// The last argument names each test after its control instead of numbering it. googletest accepts
// only letters, digits and underscores there and no name twice, so a control name in the table
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Controls, StartState, ::testing::ValuesIn(form1::kControls),
                         [](const ::testing::TestParamInfo<ControlSpec>& info) {
                           return std::string(info.param.name);
                         });

// Walks the tree depth first and puts a control before its own children. The container it starts
// from is not added, so a walk from the form lists the controls without the window. The pointers
// are borrowed and last only as long as the window.
void collectControls(const Container& container, std::vector<const Control*>& controls) {
  for (const Control* child : container.children()) {
    controls.push_back(child);
    if (const auto* inner = dynamic_cast<const Container*>(child)) collectControls(*inner, controls);
  }
}

TEST_F(MainWindow, HoldsEachControlOfTheTableOnceAndNoOther) {
  std::vector<const Control*> controls;
  collectControls(form, controls);
  // Multisets keep repeats, so a control that the window holds twice and the table lists once
  // makes the comparison fail. A set would let it pass.
  std::multiset<std::string> held;
  for (const Control* control : controls) held.insert(control->name());
  std::multiset<std::string> listed;
  for (const ControlSpec& row : form1::kControls) listed.insert(std::string(row.name));
  EXPECT_EQ(held, listed);
  // Catches a name that stands twice in the table and twice in the window, which the comparison
  // above accepts as equal.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a name stands twice";
}

// Tab steps within each parent run 0, 1, 2, ... with no place left out or taken twice.
TEST_F(MainWindow, TabPlacesRunWithoutGapsWithinEachParent) {
  std::vector<const Control*> controls;
  collectControls(form, controls);
  std::map<std::string, std::vector<int>> placesByParent;
  for (const Control* control : controls) {
    // A negative tab order marks a control without a place in the order; it is left out and cannot
    // disturb the run.
    if (control->tabOrder() >= 0) placesByParent[control->parent()->name()].push_back(control->tabOrder());
  }
  EXPECT_EQ(placesByParent.size(), 5u);  // the window and its four group boxes
  for (auto& [parent, places] : placesByParent) {
    // The places come in the order of the children, which need not be the tab order. Sorted, 2, 0,
    // 1 becomes 0, 1, 2 and passes, while 0, 2 fails against 0, 1 and 0, 1, 1 fails against 0, 1,
    // 2.
    std::sort(places.begin(), places.end());
    std::vector<int> expected(places.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
    EXPECT_EQ(places, expected) << parent;
  }
}

// The three coordinate panels lie on one place, the decimal one showing, each with its own notation
// checked; "Einfügen" and "Ändern" share one place too, one of them showing.
TEST_F(MainWindow, ControlsOnOnePlaceShowOneAtATime) {
  const Bounds panelPlace = form.Standort1GB.bounds();
  EXPECT_EQ(form.Standort2GB.bounds(), panelPlace);
  EXPECT_EQ(form.Standort3GB.bounds(), panelPlace);
  EXPECT_TRUE(form.Standort1GB.visible());
  EXPECT_FALSE(form.Standort2GB.visible());
  EXPECT_FALSE(form.Standort3GB.visible());
  // Pairs each panel with the one radio button that must be checked in it.
  const std::pair<GroupBox*, RadioButton*> checkedIn[] = {{&form.Standort1GB, &form.RadioButton1},
                                                          {&form.Standort2GB, &form.RadioButton4},
                                                          {&form.Standort3GB, &form.RadioButton9}};
  for (const auto& [panel, own] : checkedIn) {
    for (const Control* child : panel->children()) {
      if (const auto* radio = dynamic_cast<const RadioButton*>(child)) {
        // Compares addresses, so the panel's own button must be checked and its neighbours must
        // not. A second checked button in the same panel fails as well as a missing one.
        EXPECT_EQ(radio->checked(), radio == own) << radio->name();
      }
    }
  }
  EXPECT_EQ(form.einfuegenBtn.bounds(), form.aendernBtn.bounds());
  // Unequal flags mean that exactly one of the two shows. Which one is left to the row test of the
  // control table.
  EXPECT_NE(form.einfuegenBtn.visible(), form.aendernBtn.visible());
}

// The captions with characters beyond ASCII reach the window as Windows-1252 text.
TEST_F(MainWindow, CaptionsBeyondAsciiReadAsWritten) {
  // de turns the UTF-8 of the source into Windows-1252, where "ö" is the single byte F6 instead of
  // the pair C3 B6. Without it the comparison would fail even for the right caption.
  EXPECT_EQ(form.caption(), de("Favoriten für Destinator PN"));
  EXPECT_EQ(form.Label4.caption(), de("Längengrad"));
  EXPECT_EQ(form.Label12.caption(), de("°"));
  EXPECT_EQ(form.einfuegenBtn.caption(), de("Einfügen"));
  EXPECT_EQ(form.aendernBtn.caption(), de("Ändern"));
  EXPECT_EQ(form.ladenBtn.caption(), de("Öffnen"));
  EXPECT_EQ(form.loeschenBtn.caption(), de("Löschen"));
  EXPECT_EQ(form.symbol.hint(), de("Hier klicken, um neues Symbol einzufügen"));
}

struct Selector {
  const char* name;
  std::vector<std::string> items;
  // An index of -1 means that nothing is selected: ObjektCB opens with an entry in its list but
  // none chosen, while the other selectors open on entry 0.
  int itemIndex;
  bool typeAhead;
};

// googletest finds this function through the argument's type and prints the parameter with it.
// Without it the failure output would show the raw bytes of the struct.
void PrintTo(const Selector& selector, std::ostream* out) { *out << selector.name; }

class ComboBoxStart : public MainWindow, public ::testing::WithParamInterface<Selector> {};

TEST_P(ComboBoxStart, HoldsItsEntriesAndSelection) {
  const Selector& s = GetParam();
  auto* combo = dynamic_cast<ComboBox*>(form.findControl(s.name));
  ASSERT_NE(combo, nullptr);
  // Copied into a vector so that one comparison covers the number, order and spelling of the
  // entries, and a failure prints both lists.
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
  // The parentheses keep the macro from taking the commas between the braces as separators of its
  // own arguments.
  EXPECT_EQ(form.bounds(), (Bounds{433, 184, 450, 295}));
  EXPECT_TRUE(form.isMainWindow());
  EXPECT_TRUE(form.visible());
  EXPECT_FALSE(form.closed());
  // The second window is held to the opposite, so that only one of the two counts as the main
  // window and shows at the start.
  EXPECT_FALSE(hilfe.isMainWindow());
  EXPECT_FALSE(hilfe.visible());
}

TEST_F(MainWindow, KategorieEdIsFirstInTheTabOrderAndTakesTheFocus) {
  const auto order = form.tabOrderOfControls();
  // front() on an empty list is undefined, so the test has to stop here if no control has a place.
  ASSERT_FALSE(order.empty());
  const Control* first = order.front();
  EXPECT_TRUE(first->acceptsUserInput());
  EXPECT_EQ(first->name(), "KategorieEd");
  form.KategorieEd.setFocus();
  EXPECT_TRUE(form.KategorieEd.focused());
}

// Enabling Panel1 alone makes the same click count, which shows that the symbol refuses input
// because of its parent and not through a state of its own.
TEST_F(MainWindow, AClickOnTheSymbolInsideTheDisabledPanelDoesNothing) {
  int clicks = 0;
  form.symbol.OnClick = [&] { ++clicks; };  // the symbol's own handler is not under test here
  form.symbol.click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(form.symbol.acceptsUserInput());
  form.Panel1.setEnabled(true);
  form.symbol.click();
  // Exactly one click: the earlier one was dropped, not kept until the panel became enabled.
  EXPECT_EQ(clicks, 1);
}

TEST_F(MainWindow, EndeIsACloseButtonAndHilfeTheOnlyAccessKey) {
  EXPECT_TRUE(form.endeBtn.closesWindow());
  for (const ControlSpec& e : form1::kControls) {
    if (e.kind != K::Button) continue;
    const auto* button = dynamic_cast<const Button*>(form.findControl(std::string(e.name)));
    ASSERT_NE(button, nullptr);
    // The right side is true for one button only, so the line fails both when Ende does not close
    // the window and when another button does.
    EXPECT_EQ(button->closesWindow(), button == &form.endeBtn) << e.name;
    // An ampersand in a caption marks the letter after it as the access key. BitBtn1 must have one
    // and no other button may.
    EXPECT_EQ(button->caption().find('&') != std::string::npos, button == &form.BitBtn1) << e.name;
  }
}

// A filter string is a row of description and pattern pairs parted by bars, with semicolons
// between several patterns of one pair. The open dialog has five pairs and the save dialog three.
// The strings are compared whole, so a changed order fails too.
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
  // The list holds addresses because a braced list of the dialogs themselves would have to copy
  // them.
  for (const FileDialog* dialog : {&form.OpenDialog, &form.SaveDialog, &form.Symbol_laden}) {
    EXPECT_EQ(dialog->fileName(), "");
  }
}

TEST_F(MainWindow, LabelsFieldsAndSelectorsHaveTheirLooks) {
  constexpr Rgb kNavy{0, 0, 128}, kSkyBlue{166, 202, 240}, kPaleGreen{192, 220, 192};
  // Listed by name, because the kind alone does not part these selectors from ObjektCB, which is a
  // combo box with another background.
  const std::set<std::string> hemisphereSelectors = {"laengeCB",  "breiteCB",  "laenge1CB",
                                                     "breite1CB", "laenge2CB", "breite2CB"};
  // Reading through an empty optional is undefined, so a missing font must end the test before the
  // two lines below.
  ASSERT_TRUE(form.font().has_value());
  EXPECT_EQ(form.font()->family, "MS Sans Serif");
  EXPECT_EQ(form.font()->pixelHeight, 11);
  for (const ControlSpec& e : form1::kControls) {
    const Control& control = *form.findControl(std::string(e.name));
    if (e.kind == K::Label) {
      ASSERT_TRUE(control.font().has_value()) << e.name;
      EXPECT_EQ(control.font()->family, "Arial") << e.name;
      EXPECT_EQ(control.font()->pixelHeight, 13) << e.name;
      EXPECT_TRUE(control.font()->bold) << e.name;
      EXPECT_EQ(control.font()->color, kNavy) << e.name;
    } else {
      EXPECT_FALSE(control.font().has_value()) << e.name;  // the window's font
    }
    // Left empty, it expects a control without a colour of its own. A label stays that way, a text
    // field turns sky blue and breiteCB pale green, so a colour that nobody listed fails as well.
    std::optional<Rgb> background;
    if (e.kind == K::TextField || std::string(e.name) == "ObjektCB") background = kSkyBlue;
    if (hemisphereSelectors.contains(std::string(e.name))) background = kPaleGreen;
    EXPECT_EQ(control.color(), background) << e.name;
  }
}

using enum EventWiring::Event;

struct ExpectedEvent {
  const char* control;
  EventWiring::Event event;
  // Key handlers have another signature than the rest, hence a variant of the two member pointer
  // types.
  std::variant<EventWiring::Handler, EventWiring::KeyHandler> handler;
};

// The window's events and the handler each runs.
const ExpectedEvent kExpectedEvents[] = {
    {"KategorieEd", Change, &TForm1::KategorieEdChange},
    {"ObjektCB", Change, &TForm1::ObjektCBChange},
    {"symbol", Click, &TForm1::symbolClick},
    {"neuBtn", Click, &TForm1::neuBtnClick},
    {"neuObjBtn", Click, &TForm1::neuObjBtnClick},
    {"einfuegenBtn", Click, &TForm1::einfuegenBtnClick},
    {"aendernBtn", Click, &TForm1::aendernBtnClick},
    {"loeschenBtn", Click, &TForm1::loeschenBtnClick},
    {"speichernBtn", Click, &TForm1::speichernBtnClick},
    {"ladenBtn", Click, &TForm1::ladenBtnClick},
    {"BitBtn1", Click, &TForm1::BitBtn1Click},
    {"Image1", Click, &TForm1::Image1Click},
    {"RadioButton1", Click, &TForm1::RadioButton1Click},
    {"RadioButton2", Click, &TForm1::RadioButton2Click},
    {"RadioButton3", Click, &TForm1::RadioButton3Click},
    {"RadioButton4", Click, &TForm1::RadioButton4Click},
    {"RadioButton5", Click, &TForm1::RadioButton5Click},
    {"RadioButton6", Click, &TForm1::RadioButton6Click},
    {"RadioButton7", Click, &TForm1::RadioButton7Click},
    {"RadioButton8", Click, &TForm1::RadioButton8Click},
    {"LGEd", KeyPress, &TForm1::LGEdKeyPress},
    {"BGEd", KeyPress, &TForm1::BGEdKeyPress},
    {"lgGrdEd", KeyPress, &TForm1::lgGrdEdKeyPress},
    {"lgMinEd", KeyPress, &TForm1::lgMinEdKeyPress},
    {"lgSecEd", KeyPress, &TForm1::lgSecEdKeyPress},
    {"brGrdEd", KeyPress, &TForm1::brGrdEdKeyPress},
    {"brminEd", KeyPress, &TForm1::brminEdKeyPress},
    {"brSecEd", KeyPress, &TForm1::brSecEdKeyPress},
    {"lg1GrdEd", KeyPress, &TForm1::lg1GrdEdKeyPress},
    {"lg1MinEd", KeyPress, &TForm1::lg1MinEdKeyPress},
    {"br1GrdEd", KeyPress, &TForm1::br1GrdEdKeyPress},
    {"br1MinEd", KeyPress, &TForm1::br1MinEdKeyPress},
};

// By identity: the window's wiring table gives each event its own handler, so that a handler wired
// to a neighbour's event, or two handlers swapped, fails here.
TEST(EventWiringTable, EachEventRunsItsOwnHandler) {
  // Together with the loop below this makes the match complete in both directions: each expected
  // row is searched for, and a surplus row in the window's table changes the size.
  EXPECT_EQ(form1::kEvents.size(), std::size(kExpectedEvents));
  for (const ExpectedEvent& expected : kExpectedEvents) {
    // Control and event together are the key, so one control may carry handlers for several
    // events.
    const auto row = std::find_if(form1::kEvents.begin(), form1::kEvents.end(), [&](const EventWiring& wiring) {
      return wiring.control == expected.control && wiring.event == expected.event;
    });
    // The iterator is dereferenced next, which is undefined at the end of the table.
    ASSERT_NE(row, form1::kEvents.end()) << expected.control << " has no handler";
    // Two variants are equal when they hold the same alternative and the same member pointer.
    EXPECT_TRUE(row->handler == expected.handler) << expected.control << " runs another control's handler";
  }
}

// Only the events of the wiring table carry a handler; every other event does nothing.
TEST_F(MainWindow, OnlyTheEventsOfTheWiringTableAreWired) {
  // Asks the list of this test and not the window's own table, so an event that the program wires
  // without being listed above is noticed.
  const auto wired = [](const ControlSpec& row, EventWiring::Event event) {
    return std::any_of(std::begin(kExpectedEvents), std::end(kExpectedEvents), [&](const ExpectedEvent& expected) {
      return expected.control == row.name && expected.event == event;
    });
  };
  for (const ControlSpec& e : form1::kControls) {
    Control* control = form.findControl(std::string(e.name));
    // Each branch asks only for the events its type has, and a control of none of these types
    // passes through unchecked. An event converts to true when a handler is set: KategorieEd must
    // have OnChange but no OnKeyPress, and RadioButton9, which is not in the list, must have no
    // OnClick.
    if (auto* c = dynamic_cast<TextField*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnChange), wired(e, Change)) << e.name;
      EXPECT_EQ(static_cast<bool>(c->OnKeyPress), wired(e, KeyPress)) << e.name;
    } else if (auto* c = dynamic_cast<ComboBox*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnChange), wired(e, Change)) << e.name;
    } else if (auto* c = dynamic_cast<RadioButton*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnClick), wired(e, Click)) << e.name;
    } else if (auto* c = dynamic_cast<Button*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnClick), wired(e, Click)) << e.name;
    } else if (auto* c = dynamic_cast<Picture*>(control)) {
      EXPECT_EQ(static_cast<bool>(c->OnClick), wired(e, Click)) << e.name;
    }
  }
  // This event belongs to the window itself and has no row among the controls, so it is checked on
  // its own.
  EXPECT_TRUE(static_cast<bool>(form.OnCloseQuery));
}

}  // namespace
