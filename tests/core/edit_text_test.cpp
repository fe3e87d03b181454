// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into a one-line text: only what stands before the first line break (or NUL) arrives.
#include <gtest/gtest.h>

#include <string>

#include "controls/edit_text.h"

TEST(EditTextPaste, StopsAtTheFirstLineBreakOrNul) {
  const struct {
    std::string pasted;
    std::string expected;
  } cases[] = {
      {"Turm", "Turm"},      {"Turm\r\nAlt", "Turm"},          {"Turm\nAlt", "Turm"},
      {"Turm\rAlt", "Turm"}, {std::string("Tu\0rm", 5), "Tu"}, {"\r\nTurm", ""},
  };
  for (const auto& c : cases) {
    EditText edit;
    edit.replaceSelection(c.pasted);
    EXPECT_EQ(edit.text(), c.expected) << "pasted: " << c.pasted;
  }
}
