// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls in their start state, their looks, and the wiring of events to handlers.
#include "shell/form1.h"

#include <string_view>
#include <utility>

#include "category/file_kinds.h"
#include "category/notation_panels.h"
#include "controls/application.h"
#include "shell/home_page.h"
#include "symbol/default_symbol.h"
#include "text/literal.h"

namespace {

using windows1252::Literal;

constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kSkyBlue{166, 202, 240};
constexpr Rgb kPaleGreen{192, 220, 192};

}  // namespace

TForm1::TForm1(Application& application, THilfeForm& hilfeForm)
    : Form(application, "Form1", Literal("Favoriten für Destinator PN"), {433, 184, 450, 295}, true),
      Memo(*this, "Memo", {392, 8, 401, 73}, 9),
      Label1(*this, "Label1", {16, 16}, "Kategorie"),
      KategorieEd(*this, "KategorieEd", {96, 15, 97, 21}, 0),
      Panel1(*this, "Panel1", {200, 16, 21, 21}, 17),
      symbol(Panel1, "symbol", {1, 1, 19, 19}, true),
      Label2(*this, "Label2", {264, 16}, "Objekt"),
      ObjektCBEntries(Memo.lines()),
      ObjektCB(*this, "ObjektCB", {312, 16, 121, 21}, 1, ObjektCBEntries, false),
      Label3(*this, "Label3", {16, 48}, "Kommentar"),
      KommentarEd(*this, "KommentarEd", {96, 47, 337, 21}, 2),
      longitudeItems({"O", "W"}),
      latitudeItems({"N", "S"}),
      Standort1GB(*this, "Standort1GB", {8, 72, 433, 73}, 4, " Koordinaten "),
      Label4(Standort1GB, "Label4", {8, 22}, Literal("Längengrad")),
      LGEd(Standort1GB, "LGEd", {88, 20, 85, 21}, 0),
      laengeCB(Standort1GB, "laengeCB", {176, 20, 36, 21}, 1, longitudeItems, true),
      Label5(Standort1GB, "Label5", {224, 22}, "Breitengrad"),
      BGEd(Standort1GB, "BGEd", {304, 20, 85, 21}, 2),
      breiteCB(Standort1GB, "breiteCB", {392, 20, 36, 21}, 3, latitudeItems, true),
      RadioButton1(Standort1GB, "RadioButton1", {120, 48, 65, 17}, 4, "xx.xxxxx", true),
      RadioButton2(Standort1GB, "RadioButton2", {184, 48, 81, 17}, 5, "xx mm ss.s", false),
      RadioButton7(Standort1GB, "RadioButton7", {264, 48, 97, 17}, 6, "xx mm.mmmm", false),
      Standort2GB(*this, "Standort2GB", {8, 72, 433, 73}, 3, " Koordinaten "),
      Label10(Standort2GB, "Label10", {8, 22}, Literal("Länge")),
      lgGrdEd(Standort2GB, "lgGrdEd", {56, 20, 33, 21}, 0, 3),
      Label12(Standort2GB, "Label12", {88, 20}, Literal("°")),
      lgMinEd(Standort2GB, "lgMinEd", {96, 20, 33, 21}, 1, 2),
      Label13(Standort2GB, "Label13", {128, 20}, "'"),
      lgSecEd(Standort2GB, "lgSecEd", {136, 20, 33, 21}, 2, 5),
      Label14(Standort2GB, "Label14", {168, 20}, "''"),
      laenge1CB(Standort2GB, "laenge1CB", {176, 20, 36, 21}, 3, longitudeItems, true),
      Label11(Standort2GB, "Label11", {224, 22}, "Breite"),
      brGrdEd(Standort2GB, "brGrdEd", {272, 20, 33, 21}, 4, 3),
      Label15(Standort2GB, "Label15", {304, 20}, Literal("°")),
      brminEd(Standort2GB, "brminEd", {312, 20, 33, 21}, 5, 2),
      Label16(Standort2GB, "Label16", {344, 20}, "'"),
      brSecEd(Standort2GB, "brSecEd", {352, 20, 33, 21}, 6, 5),
      Label17(Standort2GB, "Label17", {384, 20}, "''"),
      breite1CB(Standort2GB, "breite1CB", {392, 20, 36, 21}, 7, latitudeItems, true),
      RadioButton3(Standort2GB, "RadioButton3", {120, 48, 65, 17}, 9, "xx.xxxxx", false),
      RadioButton4(Standort2GB, "RadioButton4", {184, 48, 73, 17}, 8, "xx mm ss.s", true),
      RadioButton8(Standort2GB, "RadioButton8", {264, 48, 97, 17}, 10, "xx mm.mmmm", false),
      Standort3GB(*this, "Standort3GB", {8, 72, 433, 73}, 16, " Koordinaten "),
      Label18(Standort3GB, "Label18", {8, 22}, Literal("Länge")),
      lg1GrdEd(Standort3GB, "lg1GrdEd", {56, 20, 33, 21}, 0, 3),
      Label20(Standort3GB, "Label20", {88, 20}, Literal("°")),
      lg1MinEd(Standort3GB, "lg1MinEd", {96, 20, 73, 21}, 1, 7),
      Label21(Standort3GB, "Label21", {168, 20}, "'"),
      laenge2CB(Standort3GB, "laenge2CB", {176, 20, 36, 21}, 2, longitudeItems, true),
      Label19(Standort3GB, "Label19", {224, 22}, "Breite"),
      br1GrdEd(Standort3GB, "br1GrdEd", {272, 20, 33, 21}, 3, 3),
      Label23(Standort3GB, "Label23", {304, 20}, Literal("°")),
      br1MinEd(Standort3GB, "br1MinEd", {312, 20, 73, 21}, 4, 7),
      Label25(Standort3GB, "Label25", {384, 20}, "'"),
      breite2CB(Standort3GB, "breite2CB", {392, 20, 36, 21}, 5, latitudeItems, true),
      RadioButton5(Standort3GB, "RadioButton5", {120, 48, 65, 17}, 7, "xx.xxxxx", false),
      RadioButton6(Standort3GB, "RadioButton6", {184, 48, 73, 17}, 6, "xx mm ss.s", false),
      RadioButton9(Standort3GB, "RadioButton9", {264, 48, 97, 17}, 8, "xx mm.mmmm", true),
      AdressGB(*this, "AdressGB", {8, 144, 433, 89}, 5, " Adresse "),
      Label6(AdressGB, "Label6", {8, 22}, "Strasse"),
      StrasseEd(AdressGB, "StrasseEd", {88, 20, 265, 21}, 0),
      Label9(AdressGB, "Label9", {368, 22}, "Nr."),
      NrEd(AdressGB, "NrEd", {392, 20, 33, 21}, 1, 3),
      Label7(AdressGB, "Label7", {8, 54}, "PLZ"),
      PLZEd(AdressGB, "PLZEd", {88, 52, 73, 21}, 2, 5),
      Label8(AdressGB, "Label8", {240, 54}, "Ort"),
      OrtEd(AdressGB, "OrtEd", {304, 52, 121, 21}, 3),
      neuBtn(*this, "neuBtn", {8, 240, 105, 25}, 7, "Neue Kategorie", "neu"),
      neuObjBtn(*this, "neuObjBtn", {112, 240, 105, 25}, 10, "Neues Objekt", "neu"),
      einfuegenBtn(*this, "einfuegenBtn", {216, 240, 105, 25}, 6, Literal("Einfügen"), "einfuegen"),
      aendernBtn(*this, "aendernBtn", {216, 240, 105, 25}, 11, Literal("Ändern"), "aendern"),
      BitBtn1(*this, "BitBtn1", {325, 240, 65, 25}, 15, "&Hilfe", "hilfe"),
      speichernBtn(*this, "speichernBtn", {8, 264, 105, 25}, 12, "Speichern", "speichern"),
      ladenBtn(*this, "ladenBtn", {112, 264, 105, 25}, 13, Literal("Öffnen"), "laden"),
      loeschenBtn(*this, "loeschenBtn", {216, 264, 105, 25}, 14, Literal("Löschen"), "loeschen"),
      endeBtn(*this, "endeBtn", {325, 264, 65, 25}, 8, "Ende", "ende"),
      Image1(*this, "Image1", {392, 240, 49, 49}, false),
      OpenDialog(*this, FileDialog::Kind::Open, openDialogFilter()),
      SaveDialog(*this, FileDialog::Kind::Save, "Destinator-Favorit|*.csv|GPX-Datei|*.gpx|KML-Datei|*.kml", "csv"),
      Symbol_laden(*this, FileDialog::Kind::OpenPicture, "Bitmaps (*.bmp)|*.bmp"),
      KarteZeigenItem("Auf Karte zeigen"),
      KoordinatenPopup(*this, {&KarteZeigenItem}),
      hilfeForm_(hilfeForm) {
  Panel1.setEnabled(false);
  symbol.setHandCursor(true);
  symbol.setHint(Literal("Hier klicken, um neues Symbol einzufügen"));
  symbol.setPicture(defaultSymbolImage(), defaultSymbolFile());
  ObjektCB.setText(kNeuMarker);
  for (ComboBox* selector : {&laengeCB, &breiteCB, &laenge1CB, &breite1CB, &laenge2CB, &breite2CB}) {
    selector->setItemIndex(0);
  }
  notationPanels().showPanel(Notation::Decimal);
  for (GroupBox* panel : {&Standort1GB, &Standort2GB, &Standort3GB}) panel->setPopupMenu(&KoordinatenPopup);
  for (TextField* field : {&LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd, &brSecEd, &lg1GrdEd,
                           &lg1MinEd, &br1GrdEd, &br1MinEd}) {
    field->setPopupMenu(&KoordinatenPopup);
  }

  neuBtn.setHint("Neue Kategorie erstellen");
  neuObjBtn.setHint("Neues Objekt erstellen");
  neuObjBtn.setEnabled(false);
  einfuegenBtn.setHint(Literal("Objekt einfügen"));
  einfuegenBtn.setEnabled(false);
  aendernBtn.setHint(Literal("Objekt ändern"));
  aendernBtn.setVisible(false);
  speichernBtn.setHint("Kategorie speichern");
  speichernBtn.setEnabled(false);
  ladenBtn.setHint(Literal("Bestehende Kategorie öffnen"));
  loeschenBtn.setHint(Literal("Objekt löschen"));
  loeschenBtn.setEnabled(false);
  endeBtn.setHint("Programm beenden");
  endeBtn.setClosesWindow(true);
  Image1.setHandCursor(true);
  Image1.setHint(kHomePageHint);
  Image1.setImage(QImage(":/pinwerk/logo.png"));
  Memo.setVisible(false);

  setLooks();
  nameForListeners();
  wireEvents();
}

// The names a screen reader speaks: each field's label, with its part where a label covers several
// fields, and the notation where the same field stands in more than one coordinate panel, so that no
// two fields share a name. Buttons and labels are called by their captions; the notation buttons by
// the notation in words, within their panel's group, their captions becoming their descriptions.
void TForm1::nameForListeners() {
  const std::pair<Control*, std::string> names[] = {
      {&KategorieEd, "Kategorie"},
      {&Panel1, "Rahmen des Kategorie-Symbols"},
      {&symbol, "Kategorie-Symbol"},
      {&ObjektCB, "Objekt"},
      {&KommentarEd, "Kommentar"},
      {&Standort1GB, "Koordinaten dezimal"},
      {&LGEd, Literal("Längengrad")},
      {&laengeCB, Literal("Hemisphäre Länge")},
      {&BGEd, "Breitengrad"},
      {&breiteCB, Literal("Hemisphäre Breite")},
      {&Standort2GB, "Koordinaten in Grad, Minuten und Sekunden"},
      {&lgGrdEd, Literal("Längengrad, Grad")},
      {&lgMinEd, Literal("Längengrad, Minuten")},
      {&lgSecEd, Literal("Längengrad, Sekunden")},
      {&laenge1CB, Literal("Hemisphäre Länge (Grad, Minuten, Sekunden)")},
      {&brGrdEd, "Breitengrad, Grad"},
      {&brminEd, "Breitengrad, Minuten"},
      {&brSecEd, "Breitengrad, Sekunden"},
      {&breite1CB, Literal("Hemisphäre Breite (Grad, Minuten, Sekunden)")},
      {&Standort3GB, "Koordinaten in Grad und Dezimalminuten"},
      {&lg1GrdEd, Literal("Längengrad, Grad (Dezimalminuten)")},
      {&lg1MinEd, Literal("Längengrad, Dezimalminuten")},
      {&laenge2CB, Literal("Hemisphäre Länge (Dezimalminuten)")},
      {&br1GrdEd, "Breitengrad, Grad (Dezimalminuten)"},
      {&br1MinEd, "Breitengrad, Dezimalminuten"},
      {&breite2CB, Literal("Hemisphäre Breite (Dezimalminuten)")},
      {&AdressGB, "Adresse"},
      {&StrasseEd, "Strasse"},
      {&NrEd, "Hausnummer"},
      {&PLZEd, "Postleitzahl"},
      {&OrtEd, "Ort"},
      {&Image1, Literal("Logo, öffnet die Homepage")},
      {&Memo, "Objektzeilen"},
      {&RadioButton1, "Dezimalgrad"},
      {&RadioButton3, "Dezimalgrad"},
      {&RadioButton5, "Dezimalgrad"},
      {&RadioButton2, "Grad, Minuten, Sekunden"},
      {&RadioButton4, "Grad, Minuten, Sekunden"},
      {&RadioButton6, "Grad, Minuten, Sekunden"},
      {&RadioButton7, "Grad, Dezimalminuten"},
      {&RadioButton8, "Grad, Dezimalminuten"},
      {&RadioButton9, "Grad, Dezimalminuten"},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(name);
  for (GroupBox* panel : {&Standort1GB, &Standort2GB, &Standort3GB}) panel->setRadioGroupName("Koordinatenformat");
}

void TForm1::setLooks() {
  setFont({"MS Sans Serif", 11, false, false, {}});
  const Font labelFont{"Arial", 13, true, false, kNavy};
  for (Label* label : {&Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,
                       &Label9,  &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16,
                       &Label17, &Label18, &Label19, &Label20, &Label21, &Label23, &Label25}) {
    label->setFont(labelFont);
  }
  for (TextField* field : {&KategorieEd, &KommentarEd, &LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd,
                           &brSecEd, &lg1GrdEd, &lg1MinEd, &br1GrdEd, &br1MinEd, &StrasseEd, &NrEd, &PLZEd, &OrtEd}) {
    field->setColor(kSkyBlue);
  }
  ObjektCB.setColor(kSkyBlue);
  for (ComboBox* selector : {&laengeCB, &breiteCB, &laenge1CB, &breite1CB, &laenge2CB, &breite2CB}) {
    selector->setColor(kPaleGreen);
  }
}

JournalState TForm1::journalState() const {
  return {KategorieEd.text(), symbol.fileData(), symbol.fileDataVersion(), speichernBtn.enabled(), &Memo.lines()};
}

void TForm1::wireEvents() {
  // Each event's changes reach the journal whole, also those of a handler that failed half-way.
  application().OnEventEnd = [this] { journal.commit(journalState()); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(*this, canClose); };
  KategorieEd.OnChange = [this] { KategorieEdChange(KategorieEd); };
  symbol.OnClick = [this] { symbolClick(symbol); };
  ObjektCB.OnChange = [this] { ObjektCBChange(ObjektCB); };
  Memo.lines().setObserver([this](ItemsChange change) {
    journal.follow(Memo.lines(), change);
    // Entry i of the selector stands for line i-1.
    if (change.kind != ItemsChange::Kind::Reset) ++change.index;
    ObjektCB.itemsChanged(change);
  });
  neuBtn.OnClick = [this] { neuBtnClick(neuBtn); };
  neuObjBtn.OnClick = [this] { neuObjBtnClick(neuObjBtn); };
  einfuegenBtn.OnClick = [this] { einfuegenBtnClick(einfuegenBtn); };
  aendernBtn.OnClick = [this] { aendernBtnClick(aendernBtn); };
  loeschenBtn.OnClick = [this] { loeschenBtnClick(loeschenBtn); };
  speichernBtn.OnClick = [this] { speichernBtnClick(speichernBtn); };
  ladenBtn.OnClick = [this] { ladenBtnClick(ladenBtn); };
  BitBtn1.OnClick = [this] { BitBtn1Click(BitBtn1); };
  Image1.OnClick = [this] { Image1Click(Image1); };
  RadioButton1.OnClick = [this] { RadioButton1Click(RadioButton1); };
  RadioButton2.OnClick = [this] { RadioButton2Click(RadioButton2); };
  RadioButton3.OnClick = [this] { RadioButton3Click(RadioButton3); };
  RadioButton4.OnClick = [this] { RadioButton4Click(RadioButton4); };
  RadioButton5.OnClick = [this] { RadioButton5Click(RadioButton5); };
  RadioButton6.OnClick = [this] { RadioButton6Click(RadioButton6); };
  RadioButton7.OnClick = [this] { RadioButton7Click(RadioButton7); };
  RadioButton8.OnClick = [this] { RadioButton8Click(RadioButton8); };
  LGEd.OnKeyPress = [this](char& key) { LGEdKeyPress(LGEd, key); };
  BGEd.OnKeyPress = [this](char& key) { BGEdKeyPress(BGEd, key); };
  lgGrdEd.OnKeyPress = [this](char& key) { lgGrdEdKeyPress(lgGrdEd, key); };
  lgMinEd.OnKeyPress = [this](char& key) { lgMinEdKeyPress(lgMinEd, key); };
  lgSecEd.OnKeyPress = [this](char& key) { lgSecEdKeyPress(lgSecEd, key); };
  brGrdEd.OnKeyPress = [this](char& key) { brGrdEdKeyPress(brGrdEd, key); };
  brminEd.OnKeyPress = [this](char& key) { brminEdKeyPress(brminEd, key); };
  brSecEd.OnKeyPress = [this](char& key) { brSecEdKeyPress(brSecEd, key); };
  lg1GrdEd.OnKeyPress = [this](char& key) { lg1GrdEdKeyPress(lg1GrdEd, key); };
  lg1MinEd.OnKeyPress = [this](char& key) { lg1MinEdKeyPress(lg1MinEd, key); };
  br1GrdEd.OnKeyPress = [this](char& key) { br1GrdEdKeyPress(br1GrdEd, key); };
  br1MinEd.OnKeyPress = [this](char& key) { br1MinEdKeyPress(br1MinEd, key); };
  for (TextField* field : {&LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd, &brSecEd, &lg1GrdEd,
                           &lg1MinEd, &br1GrdEd, &br1MinEd}) {
    field->OnPaste = [this, field](std::string& text, bool& handled) { KoordinatenfeldPaste(*field, text, handled); };
  }
  KoordinatenPopup.OnPopup = [this] { KoordinatenPopupPopup(KoordinatenPopup); };
  KarteZeigenItem.OnClick = [this] { KarteZeigenItemClick(KarteZeigenItem); };
  addShortcut("Ctrl+Shift+S", [this] { SpeichernUnterShortcut(*this); });
}
