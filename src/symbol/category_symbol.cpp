// The category symbol: enabling the square, choosing a picture and scaling it to 16 x 16.
#include "shell/form1.h"

void TForm1::KategorieEdChange(Control&) {}
void TForm1::symbolClick(Control&) {}
