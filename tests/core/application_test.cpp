// SPDX-License-Identifier: GPL-3.0-or-later
// The application title, the failure report's period rule, and how a failure ends the running event.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/application.h"
#include "controls/buttons.h"
#include "controls/form.h"
#include "controls/text_field.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace {

using Texts = std::vector<std::string>;

// Checks the title made from a program path, the text of a failure report, and what a Failure does
// to the handlers it interrupts. The first two are tables of inputs and expected results run
// through parameterized tests. The last uses the NestedFailure fixture, where a click handler sets
// a field's text and the field's change handler throws. Handlers log into steps while the scripted
// platform collects the reports, so a test can compare how far the handlers got with what the user
// was told.
struct TitleCase {
  std::string programPath;
  std::string title;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its path instead
// of dumping the struct's bytes.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << '"' << c.programPath << '"'; }

class ApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, ComesFromTheProgramFileName) {
  EXPECT_EQ(applicationTitle(GetParam().programPath), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitle,
    ::testing::Values(TitleCase{"ABCTOOL.EXE", "Abctool"}, TitleCase{"/usr/local/bin/ABCTOOL.EXE", "Abctool"},
                      TitleCase{"./pinwerk", "pinwerk"},              // the first character keeps its case
                      TitleCase{"/opt/my.tools/PinWerk", "Pinwerk"},  // dots in folders do not cut
                      TitleCase{"/opt/Pin.Werk.exe", "Pin"},          // the first dot of the name cuts
                      TitleCase{"PINWERK", "Pinwerk"}, TitleCase{"/opt/.hidden", ""},
                      // Windows-1252 capitals have their lower-case letters; the first stays as it is.
                      TitleCase{"/opt/\xC4RGER\xD6\xDC\x8A\xD7.EXE", "\xC4rger\xF6\xFC\x9A\xD7"}));

#ifdef _WIN32
TEST(ApplicationTitleOnWindows, CutsAfterTheLastBackslash) {
  EXPECT_EQ(applicationTitle("C:\\TOOLS\\ABCTOOL.EXE"), "Abctool");
}
#else
// Only "/" separates folders here, so the name is "TOOLS\ABCTOOL" and just its first letter stays
// a capital.
TEST(ApplicationTitleHere, TakesABackslashAsPartOfTheName) {
  EXPECT_EQ(applicationTitle("/opt/TOOLS\\ABCTOOL.EXE"), "Tools\\abctool");
}
#endif

struct PeriodCase {
  std::string message;
  std::string shown;
};

void PrintTo(const PeriodCase& c, std::ostream* out) { *out << '"' << c.message << '"'; }

class FailureReportText : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(FailureReportText, GetsAPeriodAfterACharacterAboveThePeriod) {
  EXPECT_EQ(failureReportText(GetParam().message), GetParam().shown);
}

// The last character decides, compared with "." (0x2E): "/" (0x2F) is just above and gets a
// period, while "-" (0x2D), ")", "'" and the space are below and do not. 0xFC counts as above only
// when compared as an unsigned value. An empty message has no last character and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Endings, FailureReportText,
    ::testing::Values(PeriodCase{"Stream-Schreibfehler", "Stream-Schreibfehler."}, PeriodCase{"Zeile 7", "Zeile 7."},
                      PeriodCase{"Fertig.", "Fertig."},
                      PeriodCase{"Unbekannte Bilddateierweiterung (.wmf)", "Unbekannte Bilddateierweiterung (.wmf)"},
                      PeriodCase{"'x' ist kein g\xFCltiger Gleitkommawert", "'x' ist kein g\xFCltiger Gleitkommawert."},
                      PeriodCase{"'12,5'", "'12,5'"}, PeriodCase{"Leer ", "Leer "}, PeriodCase{"", ""},
                      PeriodCase{"Gr\xFC\xFC", "Gr\xFC\xFC."},  // 0xFC counts as above "."
                      PeriodCase{"a/", "a/."}, PeriodCase{"a-", "a-"}));

// A window with one button whose click assigns a text, whose change handler may fail.
class NestedFailure : public ::testing::Test {
 protected:
  NestedFailure() {
    button.OnClick = [this] {
      steps.push_back("click begins");
      // Runs OnChange before it returns, so a Failure thrown there passes through this click
      // handler and "click ends" is not logged.
      field.setText("gesetzt");
      steps.push_back("click ends");
    };
    field.OnChange = [this] {
      steps.push_back("change");
      if (failing) throw Failure(de("Datei x kann nicht geöffnet werden"));
    };
  }

  // Declaration order matters: the application takes the platform, the form takes the application,
  // and the controls take the form, so each must be constructed before the next.
  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  Form form{app, "Form1", "Fenster", {0, 0, 200, 100}, true};
  TextField field{form, "field", {0, 0, 80, 21}, 0};
  Button button{form, "button", {0, 30, 80, 25}, 1, "Los", ""};
  Texts steps;
  bool failing = true;
};

TEST_F(NestedFailure, EndsTheOuterHandlerAndIsReportedOnceWithTheTitle) {
  button.click();
  EXPECT_EQ(steps, (Texts{"click begins", "change"}));
  EXPECT_EQ(field.text(), "gesetzt");  // what happened before the failure stays
  EXPECT_EQ(platform.failures, Texts{de("Datei x kann nicht geöffnet werden.")});
  EXPECT_EQ(platform.failureTitles, Texts{"Pinwerk"});
}

TEST_F(NestedFailure, LeavesTheNextEventItsOwnReport) {
  button.click();
  failing = false;
  // Empties the field so that the second click changes its text again. failing is switched off
  // first because the change handler could throw here too, and steps is cleared afterwards to drop
  // anything this reset logged.
  field.setText("");
  steps.clear();
  button.click();
  EXPECT_EQ(steps, (Texts{"click begins", "change", "click ends"}));
  // Still the one report from the first click; the second adds none.
  EXPECT_EQ(platform.failures.size(), 1u);
}

TEST_F(NestedFailure, EndsAKeyPressBeforeItsCharacterArrives) {
  field.OnKeyPress = [](char&) { throw Failure("kaputt"); };
  field.typeChar('a');
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(platform.failures, Texts{"kaputt."});
}

// Only a Failure becomes a report; other exceptions reach the caller of click. The second click
// shows that the escaped exception leaves nothing behind that would keep a later Failure from
// being reported.
TEST_F(NestedFailure, AnotherExceptionPassesThroughAndTheNextFailureIsStillReported) {
  button.OnClick = [] { throw std::runtime_error("not a failure of the program"); };
  EXPECT_THROW(button.click(), std::runtime_error);
  EXPECT_TRUE(platform.failures.empty());
  button.OnClick = [] { throw Failure("Stream-Schreibfehler"); };
  EXPECT_NO_THROW(button.click());
  EXPECT_EQ(platform.failures, Texts{"Stream-Schreibfehler."});
}

}  // namespace
