// The object commands: new category, new object, insert, change, delete, and the selector's change.
#include "shell/form1.h"

void TForm1::ObjektCBChange(Control&) {}
void TForm1::neuBtnClick(Control&) {}
void TForm1::neuObjBtnClick(Control&) {}
void TForm1::einfuegenBtnClick(Control&) {}
void TForm1::aendernBtnClick(Control&) {}
void TForm1::loeschenBtnClick(Control&) {}
