// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window with its help window, built as at start-up, with the platform scripted.
#pragma once

#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"

struct TestWindow {
  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  THilfeForm hilfe{app};
  TForm1 form{app, hilfe};
};
