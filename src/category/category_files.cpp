// Opening, saving and closing: the category file and the symbol file beside it.
#include "shell/form1.h"

void TForm1::ladenBtnClick(Control&) {}
void TForm1::speichernBtnClick(Control&) {}
void TForm1::FormCloseQuery(Control&, bool&) {}
