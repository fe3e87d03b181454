// The help window's controls.
#include "shell/hilfe_unit2.h"

THilfeForm::THilfeForm(Application& application)
    : Form(application, "HilfeForm", "Hilfe", {237, 155, 782, 530}, false) {
  setVisible(false);
}
