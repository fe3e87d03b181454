// SPDX-License-Identifier: GPL-3.0-or-later
// The help window "Hilfe": the one-page manual, created hidden and shown beside the main window.
#pragma once

#include "controls/buttons.h"
#include "controls/container.h"
#include "controls/form.h"
#include "controls/multi_line_text.h"

class THilfeForm : public Form {
 public:
  explicit THilfeForm(Application& application);

  Picture Image1;
  Label Label1;
  MultiLineText Memo1;
  Label Label2;
  MultiLineText Memo2;
  Label Label3;
  MultiLineText Memo3;
  Label Label9;
  MultiLineText Memo9;
  Label Label4;
  MultiLineText Memo4;
  Label Label5;
  MultiLineText Memo5;
  Label Label6;
  MultiLineText Memo6;
  Label Label7;
  MultiLineText Memo7;
  Label Label8;
  MultiLineText Memo8;
  // Last, so that it lies on top of the last text block.
  Button BitBtn1;
};
