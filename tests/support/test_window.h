// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window with its help window, built as at start-up, with the platform scripted.
#pragma once

#include <string>

#include "controls/application.h"
#include "controls/combo_box.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"

struct TestWindow {
  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  THilfeForm hilfe{app};
  TForm1 form{app, hilfe};
};

// Leaves a hemisphere selector as the user would: the entry of that text picked, any other text typed.
inline void chooseHemisphere(ComboBox& selector, const std::string& text) {
  for (int i = 0; i < selector.items().count(); ++i) {
    if (selector.items().text(i) == text) return selector.setItemIndex(i);
  }
  selector.setItemIndex(-1);
  selector.setText(text);
}
