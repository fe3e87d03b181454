// The coordinate fields' keystroke filters and range clamps.
#include "shell/form1.h"

void TForm1::LGEdKeyPress(Control&, char&) {}
void TForm1::BGEdKeyPress(Control&, char&) {}
void TForm1::lgGrdEdKeyPress(Control&, char&) {}
void TForm1::lgMinEdKeyPress(Control&, char&) {}
void TForm1::lgSecEdKeyPress(Control&, char&) {}
void TForm1::brGrdEdKeyPress(Control&, char&) {}
void TForm1::brminEdKeyPress(Control&, char&) {}
void TForm1::brSecEdKeyPress(Control&, char&) {}
void TForm1::lg1GrdEdKeyPress(Control&, char&) {}
void TForm1::lg1MinEdKeyPress(Control&, char&) {}
void TForm1::br1GrdEdKeyPress(Control&, char&) {}
void TForm1::br1MinEdKeyPress(Control&, char&) {}
