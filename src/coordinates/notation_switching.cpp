// Switching the coordinate notation, converting the values of the showing panel.
#include "shell/form1.h"

void TForm1::RadioButton1Click(Control&) {}
void TForm1::RadioButton2Click(Control&) {}
void TForm1::RadioButton3Click(Control&) {}
void TForm1::RadioButton4Click(Control&) {}
void TForm1::RadioButton5Click(Control&) {}
void TForm1::RadioButton6Click(Control&) {}
void TForm1::RadioButton7Click(Control&) {}
void TForm1::RadioButton8Click(Control&) {}
