// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's event semantics, driven through the user's entry points and the program's assignments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/form.h"
#include "controls/text_field.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"
#include "text/failure.h"

namespace {

// Drives a window of sample controls as a user would, by typing, pasting, picking and clicking,
// and as the program would, by assigning texts, entries and checks, and compares the events this
// raises. The handlers write a line per event into one log, often with the control's state at that
// moment, so both the order of events and what a handler sees are tested. Setup that raises events
// itself has to be followed by clearing the log. A scripted platform provides the clipboard and
// collects failures. The program's main and help windows appear where their own settings matter.
constexpr char kBackspace = 8;
constexpr char kTab = 9;
// Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22 and X is 24.
constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;

// A small window of its own, so that no handler of the editor takes part: every event lands in `log`.
class SampleForm : public Form {
 public:
  // The number after a rectangle is the position in the tab order, counted anew inside a parent:
  // `field` is 0 in the window and `limited` is 0 in `box`. The last argument of a combo box is
  // true for the two that complete what is typed and false for `selector`; the 5 of `limited` is
  // its maximum length.
  explicit SampleForm(Application& application)
      : Form(application, "Sample", "Probe", {0, 0, 300, 200}, true),
        field(*this, "field", {8, 8, 100, 21}, 0),
        box(*this, "box", {8, 40, 280, 80}, 1, " Box "),
        limited(box, "limited", {8, 20, 73, 21}, 0, 5),
        hemisphere(box, "hemisphere", {88, 20, 36, 21}, 1, hemisphereItems, true),
        compass(box, "compass", {128, 20, 60, 21}, 2, compassItems, true),
        radioA(box, "radioA", {8, 48, 60, 17}, 3, "A", true),
        radioB(box, "radioB", {72, 48, 60, 17}, 4, "B", false),
        radioC(box, "radioC", {136, 48, 60, 17}, 5, "C", false),
        boxButton(box, "boxButton", {200, 48, 60, 25}, 6, "Knopf", ""),
        otherBox(*this, "otherBox", {8, 124, 280, 40}, 2, " Andere "),
        otherRadio(otherBox, "otherRadio", {8, 16, 60, 17}, 0, "X", true),
        selector(*this, "selector", {120, 8, 121, 21}, 3, selectorItems, false),
        panel(*this, "panel", {250, 8, 21, 21}, 4),
        picture(panel, "picture", {1, 1, 19, 19}, true),
        button(*this, "button", {8, 170, 60, 25}, 5, "Los", ""),
        closeButton(*this, "closeButton", {80, 170, 60, 25}, 6, "Ende", "") {
    closeButton.setClosesWindow(true);
    // Runs before a handler is attached, so the log starts out empty.
    hemisphere.setItemIndex(0);
    field.OnChange = [this] { log.push_back("field change: " + field.text()); };
    field.OnKeyPress = [this](char& key) {
      log.push_back("field key " + std::to_string(static_cast<int>(key)) + " on '" + field.text() + "'");
      // A key set to 0 is dropped, but the log has already recorded that it arrived.
      if (key == dropKey) key = 0;
    };
    limited.OnChange = [this] { log.push_back("limited change: " + limited.text()); };
    limited.OnKeyPress = [this](char& key) { log.push_back("limited key " + std::string(1, key)); };
    for (ComboBox* combo : {&hemisphere, &compass, &selector}) {
      combo->OnChange = [this, combo] {
        log.push_back(combo->name() + " change: " + std::to_string(combo->itemIndex()) + " '" + combo->text() + "'");
      };
    }
    for (RadioButton* radio : {&radioA, &radioB, &radioC, &otherRadio}) {
      // The names are gathered while the click is handled, so the entry shows whether the rest of
      // the group was already unchecked by then.
      radio->OnClick = [this, radio] { log.push_back(radio->name() + " click, checked " + checkedRadios()); };
    }
    boxButton.OnClick = [this] { log.push_back("boxButton click"); };
    picture.OnClick = [this] { log.push_back("picture click"); };
    button.OnClick = [this] { log.push_back("button click"); };
    closeButton.OnClick = [this] { log.push_back("closeButton click"); };
    OnCloseQuery = [this](bool& canClose) {
      log.push_back("close query");
      // Thrown before `canClose` is set, so the window is left without an answer from the handler.
      if (closeQueryFails) throw Failure("Stream-Schreibfehler");
      canClose = allowClose;
    };
  }

  std::string checkedRadios() const {
    std::string names;
    for (const RadioButton* radio : {&radioA, &radioB, &radioC, &otherRadio}) {
      if (radio->checked()) names += radio->name() + " ";
    }
    return names;
  }

  // Members are built in the order of their declaration: the lists come before the combo boxes
  // that take them, and a box or panel before the controls inside it. Moving one behind its user
  // would hand over an object not yet built.
  FixedItems hemisphereItems{{"O", "W"}};
  FixedItems compassItems{{"Nord", "Ost", "West"}};
  FixedItems selectorItems{{" === NEU ===", "Alpha", "Beta"}};

  TextField field;
  GroupBox box;
  TextField limited;
  ComboBox hemisphere;
  ComboBox compass;
  RadioButton radioA;
  RadioButton radioB;
  RadioButton radioC;
  Button boxButton;
  GroupBox otherBox;
  RadioButton otherRadio;
  ComboBox selector;
  Panel panel;
  Picture picture;
  Button button;
  Button closeButton;

  std::vector<std::string> log;
  int dropKey = -1;  // the key the field's key press drops; none by default
  bool allowClose = true;
  bool closeQueryFails = false;
};

class EventSemantics : public ::testing::Test {
 protected:
  // Platform, application and window are built in this order and destroyed in reverse, since each
  // is handed the one before it. `log` is the window's log under a shorter name.
  ScriptedPlatform platform;
  Application app{"Probe", platform};
  SampleForm form{app};
  std::vector<std::string>& log = form.log;
};

using Log = std::vector<std::string>;

// --- Text fields -------------------------------------------------------------------------------------------

struct FieldEdit {
  const char* what;
  std::string start;
  // Set before the edit; a length of 0 is just a caret, as in 2, 0 for the end of "ab".
  std::size_t selStart, selLength;
  std::function<void(TextField&)> act;
  std::string text;
  // The number of change entries expected, each showing the final text; 0 stands for an edit that
  // must leave the text as it was.
  int changes;
};

// GoogleTest finds this function by its name and prints the description instead of the bytes of
// the struct.
void PrintTo(const FieldEdit& edit, std::ostream* out) { *out << edit.what; }

class TextFieldChange : public EventSemantics, public ::testing::WithParamInterface<FieldEdit> {};

// Each change is raised once, after the text changed, and only when it did.
TEST_P(TextFieldChange, IsRaisedAfterEveryChangeOfTheTextAndOnlyThen) {
  const FieldEdit& edit = GetParam();
  form.field.setText(edit.start);
  form.field.select(edit.selStart, edit.selLength);
  platform.clipboard = "xy";
  // Assigning a start text may raise a change of its own, which must not be counted.
  log.clear();
  edit.act(form.field);
  EXPECT_EQ(form.field.text(), edit.text);
  Log changes;
  for (const std::string& entry : log) {
    // Key presses are left aside here, since typing brings them and pasting does not.
    if (entry.starts_with("field change")) changes.push_back(entry);
  }
  // `Log(n, text)` holds n copies of the text and is empty for 0, so one comparison checks both
  // how many changes came and what text they saw.
  EXPECT_EQ(changes, Log(static_cast<std::size_t>(edit.changes), "field change: " + edit.text));
}

// `editText` gets the whole new text and works out the part that differs. From "ab" to "a1\r\n2b"
// the outer "a" and "b" are kept, the new part is cut at the line break to "1", and "a1b" results.
// In "a\nb" nothing remains of the new part, so no change is raised.
INSTANTIATE_TEST_SUITE_P(
    Edits, TextFieldChange,
    ::testing::Values(
        FieldEdit{"typing", "ab", 2, 0, [](TextField& f) { f.typeChar('c'); }, "abc", 1},
        FieldEdit{"typing over a selection", "abcd", 1, 2, [](TextField& f) { f.typeChar('X'); }, "aXd", 1},
        FieldEdit{"Backspace", "abc", 3, 0, [](TextField& f) { f.typeChar(kBackspace); }, "ab", 1},
        FieldEdit{"Backspace at the start", "abc", 0, 0, [](TextField& f) { f.typeChar(kBackspace); }, "abc", 0},
        FieldEdit{"pasting", "ab", 1, 0, [](TextField& f) { f.paste("12"); }, "a12b", 1},
        FieldEdit{"pasting nothing", "ab", 1, 0, [](TextField& f) { f.paste(""); }, "ab", 0},
        FieldEdit{"Ctrl+V", "ab", 0, 2, [](TextField& f) { f.typeChar(kCtrlV); }, "xy", 1},
        FieldEdit{"Ctrl+X", "abc", 1, 1, [](TextField& f) { f.typeChar(kCtrlX); }, "ac", 1},
        FieldEdit{"Ctrl+X without a selection", "abc", 1, 0, [](TextField& f) { f.typeChar(kCtrlX); }, "abc", 0},
        FieldEdit{"Ctrl+C", "abc", 0, 3, [](TextField& f) { f.typeChar(kCtrlC); }, "abc", 0},
        FieldEdit{"another control character", "abc", 3, 0, [](TextField& f) { f.typeChar(13); }, "abc", 0},
        // The toolkit's own edits (Delete, undo) arrive as the text they leave: a deletion, or a paste.
        FieldEdit{"the toolkit deleting", "abcd", 0, 0, [](TextField& f) { f.editText("ad"); }, "ad", 1},
        FieldEdit{"the toolkit inserting", "ab", 0, 0, [](TextField& f) { f.editText("a1\r\n2b"); }, "a1b", 1},
        FieldEdit{"the toolkit inserting a line break only", "ab", 0, 0, [](TextField& f) { f.editText("a\nb"); }, "ab",
                  0},
        FieldEdit{"the program setting the text", "ab", 0, 0, [](TextField& f) { f.setText("neu"); }, "neu", 1},
        FieldEdit{"the program clearing the text", "ab", 0, 0, [](TextField& f) { f.setText(""); }, "", 1},
        FieldEdit{"the program setting the same text", "ab", 0, 0, [](TextField& f) { f.setText("ab"); }, "ab", 0}));

// Two entries per keystroke show the order: first the key press with the old text, then the change
// with the new one. 97, 98 and 8 are a, b and Backspace.
TEST_F(EventSemantics, KeyPressSeesTheTextBeforeEachKeystroke) {
  form.field.typeText("ab");
  form.field.typeChar(kBackspace);
  EXPECT_EQ(log, (Log{"field key 97 on ''", "field change: a", "field key 98 on 'a'", "field change: ab",
                      "field key 8 on 'ab'", "field change: a"}));
}

struct Shortcut {
  char key;
  const char* textAfter;       // when the key press lets it through
  const char* clipboardAfter;  // likewise
};

void PrintTo(const Shortcut& shortcut, std::ostream* out) { *out << "key " << static_cast<int>(shortcut.key); }

class FieldShortcut : public EventSemantics, public ::testing::WithParamInterface<Shortcut> {
 protected:
  // Text and clipboard together tell the keys apart: Backspace and Ctrl+X both leave "ad", but
  // Ctrl+X also puts "bc" where the "Z" was.
  void SetUp() override {
    form.field.setText("abcd");
    form.field.select(1, 2);  // "bc"
    platform.clipboard = "Z";
    log.clear();
  }
};

TEST_P(FieldShortcut, ArrivesAsItsControlCharacterAndActsThroughTheClipboard) {
  const Shortcut& shortcut = GetParam();
  form.field.typeChar(shortcut.key);
  // The key press has to be the first entry, also where a change follows it. `std::to_string`
  // turns the char into its number.
  EXPECT_EQ(log.front(), "field key " + std::to_string(shortcut.key) + " on 'abcd'");
  EXPECT_EQ(form.field.text(), shortcut.textAfter);
  EXPECT_EQ(platform.clipboard, shortcut.clipboardAfter);
}

TEST_P(FieldShortcut, DroppedByTheKeyPressDoesNothing) {
  const Shortcut& shortcut = GetParam();
  form.dropKey = shortcut.key;
  form.field.typeChar(shortcut.key);
  // A single entry: the key press was seen, and dropping it also stops the copy, cut or paste that
  // would have followed.
  EXPECT_EQ(log, Log{"field key " + std::to_string(shortcut.key) + " on 'abcd'"});
  EXPECT_EQ(form.field.text(), "abcd");
  EXPECT_EQ(platform.clipboard, "Z");
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldShortcut,
                         ::testing::Values(Shortcut{'x', "axd", "Z"}, Shortcut{kBackspace, "ad", "Z"},
                                           Shortcut{kCtrlC, "abcd", "bc"}, Shortcut{kCtrlV, "aZd", "Z"},
                                           Shortcut{kCtrlX, "ad", "bc"}));

TEST_F(EventSemantics, PastedAndAssignedTextRaisesNoKeyPress) {
  form.field.paste("abc");
  form.field.setText("xyz");
  platform.clipboard = "12";
  // Assigning "xyz" left the caret at the start with nothing selected, so the paste gives "12xyz".
  form.field.typeChar(kCtrlV);  // one key press for the shortcut, none for what it pastes
  EXPECT_EQ(log, (Log{"field change: abc", "field change: xyz", "field key 22 on 'xyz'", "field change: 12xyz"}));
}

TEST_F(EventSemantics, TabNeverArrivesAsAKeyPress) {
  form.field.setText("ab");
  log.clear();
  form.field.typeChar(kTab);
  EXPECT_EQ(form.field.text(), "ab");
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSemantics, MaximumLengthBindsTypingAndPastingButNotTheProgram) {
  TextField& plz = form.limited;
  plz.typeText("1234567");
  EXPECT_EQ(plz.text(), "12345");
  plz.select(1, 1);
  // Four of the five characters stay, so there is room for 5 - 4 = 1: "a" goes in and "bcdef" is
  // cut off.
  plz.paste("abcdef");  // room for the replaced character only
  EXPECT_EQ(plz.text(), "1a345");
  plz.select(5, 0);
  platform.clipboard = "9";
  plz.typeChar(kCtrlV);
  EXPECT_EQ(plz.text(), "1a345");

  // The program may exceed the limit. With nine characters there is no room left, so typing and
  // pasting do nothing, but the text is not shortened to five either.
  plz.setText("123456789");
  EXPECT_EQ(plz.text(), "123456789");
  plz.select(9, 0);
  plz.typeChar('0');
  plz.paste("0");
  EXPECT_EQ(plz.text(), "123456789");
  plz.typeChar(kBackspace);  // deleting still works on the long text
  EXPECT_EQ(plz.text(), "12345678");

  // An edit the toolkit makes on its own is held to the limit as well, with no key press.
  plz.setText("123");
  log.clear();
  // Compared with "123" the start "12" is kept and "3" gives way to "x4567". Beside two kept
  // characters there is room for three, so "x45" goes in.
  plz.editText("12x4567");
  EXPECT_EQ(plz.text(), "12x45");
  EXPECT_EQ(log, Log{"limited change: 12x45"});
}

TEST_F(EventSemantics, ProgramFocusSelectsTheWholeText) {
  form.field.setText("Turm");
  form.field.setFocus();
  EXPECT_EQ(form.field.selectionLength(), 4u);
  // The focus selects the entry's text here as well, so typing replaces it instead of adding to
  // it.
  form.selector.setText(" === NEU ===");
  form.selector.setFocus();
  form.selector.typeText("Zwei");
  EXPECT_EQ(form.selector.text(), "Zwei");
}

TEST(MainWindowFields, PlzKeepsALongerTextSetByTheProgramWhole) {
  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  // The main window takes the help window as an argument, so the help window has to be built
  // first.
  THilfeForm hilfe{app};
  TForm1 form{app, hilfe};
  form.PLZEd.setText("123456789");
  EXPECT_EQ(form.PLZEd.text(), "123456789");
  form.PLZEd.select(9, 0);
  form.PLZEd.typeChar('0');
  EXPECT_EQ(form.PLZEd.text(), "123456789");

  form.PLZEd.setText("");
  form.PLZEd.typeText("123456789");
  EXPECT_EQ(form.PLZEd.text(), "12345");
}

// --- Combo boxes -------------------------------------------------------------------------------------------

TEST_F(EventSemantics, ComboBoxAssignmentsRaiseNothingAndSettingTheTextSelectsNothing) {
  ComboBox& selector = form.selector;
  selector.setText("Alpha");
  EXPECT_EQ(selector.itemIndex(), -1);  // the text equals entry 1, which stays unselected
  selector.setItemIndex(2);
  EXPECT_EQ(selector.text(), "Beta");
  selector.setText("frei");
  EXPECT_EQ(selector.itemIndex(), 2);  // the selection stays as it was
  EXPECT_EQ(selector.text(), "frei");
  // The new entry stands behind the selected one, 3 against 2, so the index needs no shift, and
  // the free text is not replaced by the entry's.
  selector.itemsChanged({ItemsChange::Kind::Inserted, 3});
  EXPECT_EQ(selector.itemIndex(), 2);
  EXPECT_EQ(selector.text(), "frei");
  selector.setItemIndex(-1);
  EXPECT_EQ(selector.itemIndex(), -1);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSemantics, PickingAnEntryRaisesChangeWithItsIndexAndText) {
  form.selector.setText("getippt");
  form.selector.pick(0);
  form.selector.pick(0);  // the entry already selected is picked again
  form.selector.pick(2);
  EXPECT_EQ(log, (Log{"selector change: 0 ' === NEU ==='", "selector change: 0 ' === NEU ==='",
                      "selector change: 2 'Beta'"}));
}

TEST_F(EventSemantics, TypingInAComboBoxRaisesChangeWithNoEntrySelected) {
  ComboBox& selector = form.selector;
  selector.setItemIndex(0);
  // With the whole text selected the first letter replaces the entry, and the index falls back to
  // -1 with that keystroke.
  selector.select(0, selector.text().size());
  selector.typeText("Beta");  // equals entry 2, which still is not selected
  selector.typeChar(kBackspace);
  EXPECT_EQ(log, (Log{"selector change: -1 'B'", "selector change: -1 'Be'", "selector change: -1 'Bet'",
                      "selector change: -1 'Beta'", "selector change: -1 'Bet'"}));
}

TEST_F(EventSemantics, ComboBoxShortcutsWorkThroughTheClipboard) {
  ComboBox& selector = form.selector;
  selector.setItemIndex(1);
  selector.select(0, 3);  // "Alp"
  // Copying touches neither text nor index and raises nothing. Cutting "Alp" from "Alpha" then
  // leaves "ha" and raises a change with no entry selected.
  selector.typeChar(kCtrlC);
  EXPECT_EQ(platform.clipboard, "Alp");
  EXPECT_TRUE(log.empty());
  selector.typeChar(kCtrlX);
  EXPECT_EQ(selector.text(), "ha");
  selector.select(2, 0);
  selector.typeChar(kCtrlV);
  EXPECT_EQ(selector.text(), "haAlp");
  EXPECT_EQ(log, (Log{"selector change: -1 'ha'", "selector change: -1 'haAlp'"}));
}

struct Completion {
  const char* what;
  // Also decides which combo box is used: "O" means `hemisphere`, other texts mean `compass`.
  std::string start;
  std::size_t selStart, selLength;
  std::string typed;
  std::string text;
  int itemIndex;
  std::size_t afterSelStart, afterSelLength;
};

void PrintTo(const Completion& completion, std::ostream* out) { *out << completion.what; }

class TypeAhead : public EventSemantics, public ::testing::WithParamInterface<Completion> {};

TEST_P(TypeAhead, CompletesFromTheKeptTextInTheCaseTyped) {
  const Completion& c = GetParam();
  ComboBox& combo = c.start == "O" ? form.hemisphere : form.compass;
  combo.setText(c.start);
  combo.select(c.selStart, c.selLength);
  combo.typeText(c.typed);
  EXPECT_EQ(combo.text(), c.text);
  EXPECT_EQ(combo.itemIndex(), c.itemIndex);
  EXPECT_EQ(combo.selectionStart(), c.afterSelStart);
  EXPECT_EQ(combo.selectionLength(), c.afterSelLength);
  // Assigning to a combo box is silent, so the log needs no clearing first, and it holds just
  // changes because these boxes have no key press handler.
  EXPECT_EQ(log.size(), c.typed.size());  // one change per keystroke
}

// A w typed into the empty box finds "West": the text becomes "west", the letter as typed and the
// rest from the entry, with those three characters selected. E then replaces "est" and gives
// "wEst". In the last row "o" replaces "xy" in "Nxyz"; the match is made on "No", so "Nord"
// results and the "z" is lost.
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, TypeAhead,
    ::testing::Values(
        // The hemisphere selectors: the whole text selected, one letter typed.
        Completion{"w over O", "O", 0, 1, "w", "w", 1, 1, 0}, Completion{"W over O", "O", 0, 1, "W", "W", 1, 1, 0},
        Completion{"o over O", "O", 0, 1, "o", "o", 0, 1, 0},
        Completion{"no entry begins so", "O", 0, 1, "x", "x", -1, 1, 0},
        Completion{"nothing selected: the whole text stays", "O", 1, 0, "w", "Ow", -1, 2, 0},
        // Longer entries: the rest is added and selected, and the next keystroke completes from before it.
        Completion{"rest added and selected", "", 0, 0, "w", "west", 2, 1, 3},
        Completion{"second keystroke", "", 0, 0, "wE", "wEst", 2, 2, 2},
        Completion{"leaving the entries", "", 0, 0, "wEx", "wEx", -1, 3, 0},
        Completion{"text after a selection", "Nxyz", 1, 2, "o", "Nord", 0, 2, 2}));

// --- Radio buttons -----------------------------------------------------------------------------------------

TEST_F(EventSemantics, CheckingARadioButtonUnchecksItsGroupSilentlyAndRaisesItsClick) {
  form.radioB.setChecked(true);
  // The handler already sees radioA unchecked, so the group is settled before the click is raised,
  // and radioA gets no click of its own.
  EXPECT_EQ(log, Log{"radioB click, checked radioB otherRadio "});
  EXPECT_FALSE(form.radioA.checked());
  EXPECT_TRUE(form.otherRadio.checked());  // another group box keeps its own
}

TEST_F(EventSemantics, CheckingTheCheckedOneOrUncheckingRaisesNothing) {
  form.radioA.setChecked(true);
  form.radioA.userCheck();
  // The program can leave a group with nothing checked, and does so without an event.
  form.radioA.setChecked(false);
  EXPECT_FALSE(form.radioA.checked());
  EXPECT_FALSE(form.radioB.checked());  // unchecking checks no other
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSemantics, TheUserCheckingARadioButtonRaisesItsClick) {
  form.radioC.userCheck();
  EXPECT_EQ(log, Log{"radioC click, checked radioC otherRadio "});
  EXPECT_TRUE(form.radioC.focused());
}

TEST_F(EventSemantics, AnArrowKeyStepsToTheNeighbourOfTheGroupGoingRound) {
  // `userStep` returns the button it arrives at, after checking and focusing it. The walk wraps at
  // both ends: from C on to A, and from A back to C.
  EXPECT_EQ(&form.radioA.userStep(1), &form.radioB);
  EXPECT_EQ(&form.radioB.userStep(1), &form.radioC);
  EXPECT_EQ(&form.radioC.userStep(1), &form.radioA);  // the box button between is no radio button
  EXPECT_EQ(&form.radioA.userStep(-1), &form.radioC);
  EXPECT_EQ(log, (Log{"radioB click, checked radioB otherRadio ", "radioC click, checked radioC otherRadio ",
                      "radioA click, checked radioA otherRadio ", "radioC click, checked radioC otherRadio "}));
  EXPECT_TRUE(form.radioC.focused());
  EXPECT_EQ(&form.otherRadio.userStep(1), &form.otherRadio);  // alone in its box: stays, raises nothing
  EXPECT_EQ(log.size(), 4u);
}

// A group is entered by Tab at its checked button, so the tab stop moves along with the check; a
// text field has no such condition.
TEST_F(EventSemantics, ARadioButtonIsATabStopOnlyWhileChecked) {
  EXPECT_TRUE(form.radioA.tabStop());
  EXPECT_FALSE(form.radioB.tabStop());
  form.radioB.setChecked(true);
  EXPECT_FALSE(form.radioA.tabStop());
  EXPECT_TRUE(form.radioB.tabStop());
  EXPECT_TRUE(form.field.tabStop());
}

TEST_F(EventSemantics, TabVisitsEachParentsControlsByPositionEnteringBoxesInPlace) {
  std::vector<std::string> names;
  // Unchecked radio buttons are listed too, though they are no tab stop at the moment. The boxes,
  // the panel and the picture are not; a box's controls stand where the box has its position.
  for (const Control* control : form.tabOrderOfControls()) names.push_back(control->name());
  EXPECT_EQ(names, (std::vector<std::string>{"field", "limited", "hemisphere", "compass", "radioA", "radioB", "radioC",
                                             "boxButton", "otherRadio", "selector", "button", "closeButton"}));
}

// --- Buttons and pictures ----------------------------------------------------------------------------------

TEST_F(EventSemantics, ClicksReachButtonsAndPictures) {
  form.button.click();
  form.boxButton.click();
  form.picture.click();
  EXPECT_EQ(log, (Log{"button click", "boxButton click", "picture click"}));
}

// --- Where user input does not reach -----------------------------------------------------------------------

struct Blocked {
  const char* what;
  // Has to raise nothing itself, because the log is not cleared between `block` and `act`.
  std::function<void(SampleForm&)> block;
  std::function<void(SampleForm&)> act;
};

void PrintTo(const Blocked& blocked, std::ostream* out) { *out << blocked.what; }

class NoUserInput : public EventSemantics, public ::testing::WithParamInterface<Blocked> {};

TEST_P(NoUserInput, RaisesNothingAndChangesNothing) {
  const Blocked& blocked = GetParam();
  blocked.block(form);
  // Read after the blocking, so the comparison shows the effect of the input alone.
  const std::string field = form.field.text(), limited = form.limited.text(), selector = form.selector.text();
  const std::string hemisphere = form.hemisphere.text(), radios = form.checkedRadios();
  blocked.act(form);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(form.field.text(), field);
  EXPECT_EQ(form.limited.text(), limited);
  EXPECT_EQ(form.selector.text(), selector);
  EXPECT_EQ(form.hemisphere.text(), hemisphere);
  EXPECT_EQ(form.checkedRadios(), radios);
  EXPECT_FALSE(form.closed());
}

// Keys, a shortcut, a paste and an edit by the toolkit each have to be stopped. A key press that
// got through would show in the log even if the text stayed the same.
void allInput(TextField& field) {
  field.typeChar('a');
  field.typeChar(kCtrlV);
  field.paste("b");
  field.editText("c");
}

// Picking is tried as well, since it changes the text without a keystroke: entry 1 of `hemisphere`
// would turn "O" into "W".
void allInput(ComboBox& combo) {
  combo.typeChar('W');
  combo.paste("b");
  combo.editText("c");
  combo.pick(1);
}

// A text field, a combo box, a radio button and a button, none of them blocked itself: the state
// of the box around them has to be enough.
void everythingInTheBox(SampleForm& f) {
  allInput(f.limited);
  allInput(f.hemisphere);
  f.radioB.userCheck();
  f.boxButton.click();
}

// Disabling and hiding are tried separately. The panel and group box rows block a parent, and its
// state has to reach the controls inside.
INSTANTIATE_TEST_SUITE_P(
    Blockers, NoUserInput,
    ::testing::Values(Blocked{"a disabled text field", [](SampleForm& f) { f.field.setEnabled(false); },
                              [](SampleForm& f) { allInput(f.field); }},
                      Blocked{"a hidden text field", [](SampleForm& f) { f.field.setVisible(false); },
                              [](SampleForm& f) { allInput(f.field); }},
                      Blocked{"a disabled combo box", [](SampleForm& f) { f.selector.setEnabled(false); },
                              [](SampleForm& f) { allInput(f.selector); }},
                      Blocked{"a hidden combo box", [](SampleForm& f) { f.selector.setVisible(false); },
                              [](SampleForm& f) { allInput(f.selector); }},
                      Blocked{"a disabled radio button", [](SampleForm& f) { f.radioB.setEnabled(false); },
                              [](SampleForm& f) { f.radioB.userCheck(); }},
                      Blocked{"a hidden radio button", [](SampleForm& f) { f.radioB.setVisible(false); },
                              [](SampleForm& f) { f.radioB.userCheck(); }},
                      Blocked{"a disabled button", [](SampleForm& f) { f.button.setEnabled(false); },
                              [](SampleForm& f) { f.button.click(); }},
                      Blocked{"a hidden button", [](SampleForm& f) { f.button.setVisible(false); },
                              [](SampleForm& f) { f.button.click(); }},
                      Blocked{"a disabled close button", [](SampleForm& f) { f.closeButton.setEnabled(false); },
                              [](SampleForm& f) { f.closeButton.click(); }},
                      Blocked{"a picture inside a disabled panel", [](SampleForm& f) { f.panel.setEnabled(false); },
                              [](SampleForm& f) { f.picture.click(); }},
                      Blocked{"a hidden picture", [](SampleForm& f) { f.picture.setVisible(false); },
                              [](SampleForm& f) { f.picture.click(); }},
                      Blocked{"everything inside a hidden group box", [](SampleForm& f) { f.box.setVisible(false); },
                              everythingInTheBox},
                      Blocked{"everything inside a disabled group box", [](SampleForm& f) { f.box.setEnabled(false); },
                              everythingInTheBox}));

TEST_F(EventSemantics, ProgramAssignmentsRaiseTheirEventsWhateverTheVisibility) {
  // The counterpart to the blocked input above: hiding and disabling hold back the user, not the
  // program. `radioB` even unchecks `radioA` inside the hidden box.
  form.box.setVisible(false);
  form.field.setEnabled(false);
  form.field.setText("a");
  form.limited.setText("b");
  form.radioB.setChecked(true);
  EXPECT_EQ(log, (Log{"field change: a", "limited change: b", "radioB click, checked radioB otherRadio "}));
}

struct FocusTarget {
  const char* what;
  std::function<void(SampleForm&)> block;
  bool moves;
};

void PrintTo(const FocusTarget& target, std::ostream* out) { *out << target.what; }

class ProgramFocus : public EventSemantics, public ::testing::WithParamInterface<FocusTarget> {};

TEST_P(ProgramFocus, MovesOnlyToVisibleEnabledControls) {
  const FocusTarget& target = GetParam();
  // The focus starts on `field` and has to stay there when `limited` cannot take it, so a refused
  // move does not leave the window without a focused control.
  form.field.setFocus();
  target.block(form);
  form.limited.setFocus();
  EXPECT_EQ(form.limited.focused(), target.moves);
  EXPECT_EQ(form.field.focused(), !target.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ProgramFocus,
    ::testing::Values(FocusTarget{"visible and enabled", [](SampleForm&) {}, true},
                      FocusTarget{"disabled", [](SampleForm& f) { f.limited.setEnabled(false); }, false},
                      FocusTarget{"hidden", [](SampleForm& f) { f.limited.setVisible(false); }, false},
                      FocusTarget{"in a hidden group box", [](SampleForm& f) { f.box.setVisible(false); }, false},
                      FocusTarget{"in a disabled group box", [](SampleForm& f) { f.box.setEnabled(false); }, false}));

// --- Closing -----------------------------------------------------------------------------------------------

TEST_F(EventSemantics, ACloseButtonClosesThroughTheCloseQueryWithNoClickOfItsOwn) {
  // `closeButton` has a click handler that would write to the log; no such entry appears below, so
  // the button goes to the close query instead. The first query refuses and the window stays open,
  // the second lets it close.
  form.allowClose = false;
  form.closeButton.click();
  EXPECT_FALSE(form.closed());
  form.allowClose = true;
  form.closeButton.click();
  EXPECT_TRUE(form.closed());
  EXPECT_EQ(log, (Log{"close query", "close query"}));
}

TEST_F(EventSemantics, AFailureInTheCloseQueryKeepsTheWindowOpenAndIsReported) {
  // The failure does not come out of `click`: it is caught on the way and handed to the platform,
  // where the message has gained a full stop.
  form.closeQueryFails = true;
  form.closeButton.click();
  EXPECT_FALSE(form.closed());
  EXPECT_EQ(platform.failures, Log{"Stream-Schreibfehler."});
  EXPECT_EQ(platform.failureTitles, Log{"Probe"});

  // The failed attempt leaves nothing behind that would block a later one.
  form.closeQueryFails = false;
  form.close();  // the close box takes the same path
  EXPECT_TRUE(form.closed());
}

TEST(HelpWindowClosing, ClosingAWindowThatIsNotTheMainWindowHidesIt) {
  ScriptedPlatform platform;
  Application app{"Probe", platform};
  THilfeForm help{app};
  // Closing this window makes it invisible but does not mark it as closed, unlike the main window
  // in the next test.
  help.show();
  help.close();
  EXPECT_FALSE(help.visible());
  EXPECT_FALSE(help.closed());
}

TEST(MainWindowClosing, EndeClosesThroughTheCloseQuery) {
  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  THilfeForm hilfe{app};
  TForm1 form{app, hilfe};
  int queries = 0;
  // The flag is left as it came in and the window still closes, so a handler that gives no answer
  // counts as consent.
  form.OnCloseQuery = [&](bool&) { ++queries; };  // the editor's own close query is not under test here
  form.endeBtn.click();
  EXPECT_EQ(queries, 1);
  EXPECT_TRUE(form.closed());
}

}  // namespace
