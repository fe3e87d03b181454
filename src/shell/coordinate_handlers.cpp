// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate panels' handlers: the notation's radio buttons, the fields' keys and pastes, the map link.
#include "category/notation_panels.h"
#include "controls/application.h"
#include "controls/platform_services.h"
#include "coordinates/coordinate_paste.h"
#include "coordinates/keystroke_filters.h"
#include "coordinates/map_link.h"
#include "coordinates/notation_switching.h"
#include "shell/form1.h"

// Forwards the coordinate panels' events to the shared notation, key, paste and map functions,
// adding just what differs: the clicked button, or the field with its key set. Whatever spans
// panels goes through notationPanels(), fetched anew for each event. The map item's visibility and
// its click both ask shownPositionAddress, so they follow the same rule.
void TForm1::RadioButton1Click(Control&) { switchNotation(notationPanels(), RadioButton1); }
void TForm1::RadioButton2Click(Control&) { switchNotation(notationPanels(), RadioButton2); }
void TForm1::RadioButton3Click(Control&) { switchNotation(notationPanels(), RadioButton3); }
void TForm1::RadioButton4Click(Control&) { switchNotation(notationPanels(), RadioButton4); }
void TForm1::RadioButton5Click(Control&) { switchNotation(notationPanels(), RadioButton5); }
void TForm1::RadioButton6Click(Control&) { switchNotation(notationPanels(), RadioButton6); }
void TForm1::RadioButton7Click(Control&) { switchNotation(notationPanels(), RadioButton7); }
void TForm1::RadioButton8Click(Control&) { switchNotation(notationPanels(), RadioButton8); }

// Each handler works on its own field, whichever control sent the key.
void TForm1::LGEdKeyPress(Control&, char& Key) { coordinateKeyPress(LGEd, kDecimalDegreeKeys, Key); }
void TForm1::BGEdKeyPress(Control&, char& Key) { coordinateKeyPress(BGEd, kDecimalDegreeKeys, Key); }
void TForm1::lgGrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(lgGrdEd, kWholeDegreeKeys, Key); }
void TForm1::lgMinEdKeyPress(Control&, char& Key) { coordinateKeyPress(lgMinEd, kWholeMinuteKeys, Key); }
void TForm1::lgSecEdKeyPress(Control&, char& Key) { coordinateKeyPress(lgSecEd, kSecondKeys, Key); }
void TForm1::brGrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(brGrdEd, kWholeDegreeKeys, Key); }
void TForm1::brminEdKeyPress(Control&, char& Key) { coordinateKeyPress(brminEd, kWholeMinuteKeys, Key); }
void TForm1::brSecEdKeyPress(Control&, char& Key) { coordinateKeyPress(brSecEd, kSecondKeys, Key); }
void TForm1::lg1GrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(lg1GrdEd, kWholeDegreeKeys, Key); }
// The minutes on this panel use kDecimalMinuteKeys, while lgMinEd and brminEd, which have a
// seconds field beside them, use kWholeMinuteKeys.
void TForm1::lg1MinEdKeyPress(Control&, char& Key) { coordinateKeyPress(lg1MinEd, kDecimalMinuteKeys, Key); }
void TForm1::br1GrdEdKeyPress(Control&, char& Key) { coordinateKeyPress(br1GrdEd, kWholeDegreeKeys, Key); }
void TForm1::br1MinEdKeyPress(Control&, char& Key) { coordinateKeyPress(br1MinEd, kDecimalMinuteKeys, Key); }

// Serves all twelve coordinate fields; Sender is the one pasted into. Text and Handled are
// references, so what pasteIntoCoordinateField writes to them reaches the caller.
void TForm1::KoordinatenfeldPaste(TextField& Sender, std::string& Text, bool& Handled) {
  pasteIntoCoordinateField(notationPanels(), Sender, Text, Handled);
}

// Runs as the menu opens, so the item's visibility follows the fields at that moment.
void TForm1::KoordinatenPopupPopup(PopupMenu&) {
  KarteZeigenItem.setVisible(shownPositionAddress(notationPanels()).has_value());
}

// The address is worked out again at the click; without one the click does nothing.
void TForm1::KarteZeigenItemClick(MenuItem&) {
  if (const auto address = shownPositionAddress(notationPanels())) application().platform().openWebAddress(*address);
}
