// The help window "Hilfe": the one-page manual, created hidden and shown beside the main window.
#pragma once

#include "controls/form.h"

class THilfeForm : public Form {
 public:
  explicit THilfeForm(Application& application);
};
