// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own handlers: the logo link and the help button.
#include "controls/application.h"
#include "controls/platform_services.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "shell/home_page.h"

void TForm1::Image1Click(Control&) { application().platform().openWebAddress(kHomePage); }

void TForm1::BitBtn1Click(Control&) { hilfeForm_.show(); }
