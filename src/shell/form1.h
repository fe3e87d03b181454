// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "Favoriten für Destinator PN": one member per control, one method per handler.
#pragma once

#include <filesystem>

#include "category/recovery_journal.h"
#include "category/selector_entries.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/file_dialog.h"
#include "controls/form.h"
#include "controls/item_list.h"
#include "controls/multi_line_text.h"
#include "controls/popup_menu.h"
#include "controls/text_field.h"

class NotationPanels;
struct ObjectLineFields;
class THilfeForm;
struct EventWiring;

class TForm1 : public Form {
 public:
  TForm1(Application& application, THilfeForm& hilfeForm);

  // The hidden line list; first, since the object selector's entries are a view over it.
  MultiLineText Memo;

  // Top lines.
  Label Label1;
  TextField KategorieEd;
  Panel Panel1;
  Picture symbol;
  Label Label2;
  SelectorEntries ObjektCBEntries;
  ComboBox ObjektCB;
  Label Label3;
  TextField KommentarEd;

  // Hemisphere entries shared by the six selectors.
  FixedItems longitudeItems;
  FixedItems latitudeItems;

  // Decimal panel.
  GroupBox Standort1GB;
  Label Label4;
  TextField LGEd;
  ComboBox laengeCB;
  Label Label5;
  TextField BGEd;
  ComboBox breiteCB;
  RadioButton RadioButton1;
  RadioButton RadioButton2;
  RadioButton RadioButton7;

  // Degrees, minutes and seconds panel.
  GroupBox Standort2GB;
  Label Label10;
  TextField lgGrdEd;
  Label Label12;
  TextField lgMinEd;
  Label Label13;
  TextField lgSecEd;
  Label Label14;
  ComboBox laenge1CB;
  Label Label11;
  TextField brGrdEd;
  Label Label15;
  TextField brminEd;
  Label Label16;
  TextField brSecEd;
  Label Label17;
  ComboBox breite1CB;
  RadioButton RadioButton3;
  RadioButton RadioButton4;
  RadioButton RadioButton8;

  // Degrees and decimal minutes panel.
  GroupBox Standort3GB;
  Label Label18;
  TextField lg1GrdEd;
  Label Label20;
  TextField lg1MinEd;
  Label Label21;
  ComboBox laenge2CB;
  Label Label19;
  TextField br1GrdEd;
  Label Label23;
  TextField br1MinEd;
  Label Label25;
  ComboBox breite2CB;
  RadioButton RadioButton5;
  RadioButton RadioButton6;
  RadioButton RadioButton9;

  // Address panel.
  GroupBox AdressGB;
  Label Label6;
  TextField StrasseEd;
  Label Label9;
  TextField NrEd;
  Label Label7;
  TextField PLZEd;
  Label Label8;
  TextField OrtEd;

  // Buttons and logo.
  Button neuBtn;
  Button neuObjBtn;
  Button einfuegenBtn;
  Button aendernBtn;
  Button BitBtn1;
  Button speichernBtn;
  Button ladenBtn;
  Button loeschenBtn;
  Button endeBtn;
  Picture Image1;

  FileDialog OpenDialog;
  FileDialog SaveDialog;
  FileDialog Symbol_laden;
  // The file the category was last imported from; empty after opening a category file. Saving
  // asks before it replaces that file.
  std::filesystem::path importSource;

  // The context menu of the three coordinate panels.
  MenuItem KarteZeigenItem;
  PopupMenu KoordinatenPopup;
  // Every change to what saving would write, on the disk while the program runs; idle until started.
  RecoveryJournal journal;
  // What the journal keeps besides the lines, as the window holds it now.
  JournalState journalState() const;
  // The coordinate panels, one row for each notation.
  NotationPanels notationPanels();
  // The fields an object line is composed from and shown in.
  ObjectLineFields objectLineFields();

  // Handlers.
  void FormCloseQuery(Control& Sender, bool& CanClose);
  void KategorieEdChange(Control& Sender);
  void symbolClick(Control& Sender);
  void ObjektCBChange(Control& Sender);
  void neuBtnClick(Control& Sender);
  void neuObjBtnClick(Control& Sender);
  void einfuegenBtnClick(Control& Sender);
  void aendernBtnClick(Control& Sender);
  void loeschenBtnClick(Control& Sender);
  void speichernBtnClick(Control& Sender);
  // Ctrl+Shift+S: the save dialog also while "Speichern" is disabled, to export or to save elsewhere.
  void SpeichernUnterShortcut(Control& Sender);
  void ladenBtnClick(Control& Sender);
  void BitBtn1Click(Control& Sender);
  void Image1Click(Control& Sender);
  void RadioButton1Click(Control& Sender);
  void RadioButton2Click(Control& Sender);
  void RadioButton3Click(Control& Sender);
  void RadioButton4Click(Control& Sender);
  void RadioButton5Click(Control& Sender);
  void RadioButton6Click(Control& Sender);
  void RadioButton7Click(Control& Sender);
  void RadioButton8Click(Control& Sender);
  void LGEdKeyPress(Control& Sender, char& Key);
  void BGEdKeyPress(Control& Sender, char& Key);
  void lgGrdEdKeyPress(Control& Sender, char& Key);
  void lgMinEdKeyPress(Control& Sender, char& Key);
  void lgSecEdKeyPress(Control& Sender, char& Key);
  void brGrdEdKeyPress(Control& Sender, char& Key);
  void brminEdKeyPress(Control& Sender, char& Key);
  void brSecEdKeyPress(Control& Sender, char& Key);
  void lg1GrdEdKeyPress(Control& Sender, char& Key);
  void lg1MinEdKeyPress(Control& Sender, char& Key);
  void br1GrdEdKeyPress(Control& Sender, char& Key);
  void br1MinEdKeyPress(Control& Sender, char& Key);
  void KoordinatenfeldPaste(TextField& Sender, std::string& Text, bool& Handled);
  void KoordinatenPopupPopup(PopupMenu& Sender);
  void KarteZeigenItemClick(MenuItem& Sender);

 private:
  void applyStartStates();
  void wireEvents();
  void wire(const EventWiring& row);
  void setLooks();
  void nameForListeners();

  THilfeForm& hilfeForm_;
};
