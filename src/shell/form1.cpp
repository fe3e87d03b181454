// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls in their start state, their looks, and the wiring of events to handlers.
#include "shell/form1.h"

#include <string_view>
#include <utility>

#include "category/file_kinds.h"
#include "category/notation_panels.h"
#include "controls/application.h"
#include "shell/event_wiring.h"
#include "shell/form1_controls.h"
#include "symbol/default_symbol.h"
#include "text/messages.h"

namespace {

// Builds the main window from the kControls table and connects it to its handlers. The member
// initializers create each control under its parent; the constructor body then sets the first
// symbol, selections and menus, applies the table's states, shows the decimal panel and sets looks
// and accessible names. Wiring comes last, so the changes made while building run none of the
// window's handlers. From then on the list observer passes line changes to the journal and the
// object selector, and OnEventEnd commits a journalState to the journal.
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kSkyBlue{166, 202, 240};
constexpr Rgb kPaleGreen{192, 220, 192};

// Each control built from its row of the table; what a row does not hold comes as an argument.
Label label(Container& parent, const ControlSpec& row) {
  // The braced return constructs the label directly in the member it initializes, with no copy or
  // move, so its address is the same from the start. The other helpers work the same way.
  return {parent, std::string(row.name), row.place, std::string(row.caption)};
}

TextField field(Container& parent, const ControlSpec& row) {
  return {parent, std::string(row.name), row.place, row.tab, row.maxLength};
}

ComboBox selector(Container& parent, const ControlSpec& row, const ItemList& items, bool typeAhead) {
  // Entries and typeAhead have no column in the table. The hemisphere selectors share two lists
  // and pass true; ObjektCB passes its view over Memo's lines and false.
  return {parent, std::string(row.name), row.place, row.tab, items, typeAhead};
}

GroupBox groupBox(Container& parent, const ControlSpec& row) {
  return {parent, std::string(row.name), row.place, row.tab, std::string(row.caption)};
}

Panel panel(Container& parent, const ControlSpec& row) { return {parent, std::string(row.name), row.place, row.tab}; }

RadioButton radioButton(Container& parent, const ControlSpec& row) {
  // Tests the Checked bit alone, so other states may be joined to it: Disabled | Checked is 5, and
  // 5 & 4 is still not 0.
  return {parent, std::string(row.name), row.place, row.tab, std::string(row.caption), (row.state & Checked) != 0};
}

Button button(Container& parent, const ControlSpec& row) {
  return {parent, std::string(row.name), row.place, row.tab, std::string(row.caption), std::string(row.glyph)};
}

Picture picture(Container& parent, const ControlSpec& row, bool proportional) {
  // The symbol passes true for proportional and the logo false, as the table has no column for it.
  return {parent, std::string(row.name), row.place, proportional};
}

MultiLineText lineList(Container& parent, const ControlSpec& row) {
  return {parent, std::string(row.name), row.place, row.tab};
}

}  // namespace

// Members are initialized in the order form1.h declares them, whatever the order written here. So
// each container is declared before its children, Memo before ObjektCBEntries and that before
// ObjektCB, the two hemisphere lists before their selectors, and KarteZeigenItem before
// KoordinatenPopup. Moving a member in the header can hand a constructor an object that does not
// exist yet.
TForm1::TForm1(Application& application, THilfeForm& hilfeForm)
    : Form(application, "Form1", std::string(messages::kMainWindowCaption), {433, 184, 450, 295}, true),
      Memo(lineList(*this, form1::control("Memo"))),
      Label1(label(*this, form1::control("Label1"))),
      KategorieEd(field(*this, form1::control("KategorieEd"))),
      Panel1(panel(*this, form1::control("Panel1"))),
      symbol(picture(Panel1, form1::control("symbol"), true)),
      Label2(label(*this, form1::control("Label2"))),
      ObjektCBEntries(Memo.lines()),
      ObjektCB(selector(*this, form1::control("ObjektCB"), ObjektCBEntries, false)),
      Label3(label(*this, form1::control("Label3"))),
      KommentarEd(field(*this, form1::control("KommentarEd"))),
      longitudeItems({"O", "W"}),
      latitudeItems({"N", "S"}),
      Standort1GB(groupBox(*this, form1::control("Standort1GB"))),
      Label4(label(Standort1GB, form1::control("Label4"))),
      LGEd(field(Standort1GB, form1::control("LGEd"))),
      laengeCB(selector(Standort1GB, form1::control("laengeCB"), longitudeItems, true)),
      Label5(label(Standort1GB, form1::control("Label5"))),
      BGEd(field(Standort1GB, form1::control("BGEd"))),
      breiteCB(selector(Standort1GB, form1::control("breiteCB"), latitudeItems, true)),
      RadioButton1(radioButton(Standort1GB, form1::control("RadioButton1"))),
      RadioButton2(radioButton(Standort1GB, form1::control("RadioButton2"))),
      RadioButton7(radioButton(Standort1GB, form1::control("RadioButton7"))),
      Standort2GB(groupBox(*this, form1::control("Standort2GB"))),
      Label10(label(Standort2GB, form1::control("Label10"))),
      lgGrdEd(field(Standort2GB, form1::control("lgGrdEd"))),
      Label12(label(Standort2GB, form1::control("Label12"))),
      lgMinEd(field(Standort2GB, form1::control("lgMinEd"))),
      Label13(label(Standort2GB, form1::control("Label13"))),
      lgSecEd(field(Standort2GB, form1::control("lgSecEd"))),
      Label14(label(Standort2GB, form1::control("Label14"))),
      laenge1CB(selector(Standort2GB, form1::control("laenge1CB"), longitudeItems, true)),
      Label11(label(Standort2GB, form1::control("Label11"))),
      brGrdEd(field(Standort2GB, form1::control("brGrdEd"))),
      Label15(label(Standort2GB, form1::control("Label15"))),
      brminEd(field(Standort2GB, form1::control("brminEd"))),
      Label16(label(Standort2GB, form1::control("Label16"))),
      brSecEd(field(Standort2GB, form1::control("brSecEd"))),
      Label17(label(Standort2GB, form1::control("Label17"))),
      breite1CB(selector(Standort2GB, form1::control("breite1CB"), latitudeItems, true)),
      RadioButton3(radioButton(Standort2GB, form1::control("RadioButton3"))),
      RadioButton4(radioButton(Standort2GB, form1::control("RadioButton4"))),
      RadioButton8(radioButton(Standort2GB, form1::control("RadioButton8"))),
      Standort3GB(groupBox(*this, form1::control("Standort3GB"))),
      Label18(label(Standort3GB, form1::control("Label18"))),
      lg1GrdEd(field(Standort3GB, form1::control("lg1GrdEd"))),
      Label20(label(Standort3GB, form1::control("Label20"))),
      lg1MinEd(field(Standort3GB, form1::control("lg1MinEd"))),
      Label21(label(Standort3GB, form1::control("Label21"))),
      laenge2CB(selector(Standort3GB, form1::control("laenge2CB"), longitudeItems, true)),
      Label19(label(Standort3GB, form1::control("Label19"))),
      br1GrdEd(field(Standort3GB, form1::control("br1GrdEd"))),
      Label23(label(Standort3GB, form1::control("Label23"))),
      br1MinEd(field(Standort3GB, form1::control("br1MinEd"))),
      Label25(label(Standort3GB, form1::control("Label25"))),
      breite2CB(selector(Standort3GB, form1::control("breite2CB"), latitudeItems, true)),
      RadioButton5(radioButton(Standort3GB, form1::control("RadioButton5"))),
      RadioButton6(radioButton(Standort3GB, form1::control("RadioButton6"))),
      RadioButton9(radioButton(Standort3GB, form1::control("RadioButton9"))),
      AdressGB(groupBox(*this, form1::control("AdressGB"))),
      Label6(label(AdressGB, form1::control("Label6"))),
      StrasseEd(field(AdressGB, form1::control("StrasseEd"))),
      Label9(label(AdressGB, form1::control("Label9"))),
      NrEd(field(AdressGB, form1::control("NrEd"))),
      Label7(label(AdressGB, form1::control("Label7"))),
      PLZEd(field(AdressGB, form1::control("PLZEd"))),
      Label8(label(AdressGB, form1::control("Label8"))),
      OrtEd(field(AdressGB, form1::control("OrtEd"))),
      neuBtn(button(*this, form1::control("neuBtn"))),
      neuObjBtn(button(*this, form1::control("neuObjBtn"))),
      einfuegenBtn(button(*this, form1::control("einfuegenBtn"))),
      aendernBtn(button(*this, form1::control("aendernBtn"))),
      BitBtn1(button(*this, form1::control("BitBtn1"))),
      speichernBtn(button(*this, form1::control("speichernBtn"))),
      ladenBtn(button(*this, form1::control("ladenBtn"))),
      loeschenBtn(button(*this, form1::control("loeschenBtn"))),
      endeBtn(button(*this, form1::control("endeBtn"))),
      Image1(picture(*this, form1::control("Image1"), false)),
      OpenDialog(*this, FileDialog::Kind::Open, openDialogFilter()),
      SaveDialog(*this, FileDialog::Kind::Save, std::string(messages::kSaveDialogFilter), "csv"),
      Symbol_laden(*this, FileDialog::Kind::OpenPicture, std::string(messages::kPictureFilter)),
      KarteZeigenItem(std::string(messages::kShowOnMapItem)),
      KoordinatenPopup(*this, {&KarteZeigenItem}),
      hilfeForm_(hilfeForm) {
  // The file goes in together with the image, as journalState reads the symbol's file data and not
  // its picture.
  symbol.setPicture(defaultSymbolImage(), defaultSymbolFile());
  // Entry 0 is "O" in the longitude lists and "N" in the latitude lists. The table leaves these
  // selectors' captions empty, so applyStartStates does not touch the selection's text.
  for (ComboBox* selector : {&laengeCB, &breiteCB, &laenge1CB, &breite1CB, &laenge2CB, &breite2CB}) {
    selector->setItemIndex(0);
  }
  // One menu serves the three panels and their twelve fields, so its single item is shown or
  // hidden for all of them at once, decided each time the menu opens.
  for (GroupBox* panel : {&Standort1GB, &Standort2GB, &Standort3GB}) panel->setPopupMenu(&KoordinatenPopup);
  for (TextField* field : {&LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd, &brSecEd, &lg1GrdEd,
                           &lg1MinEd, &br1GrdEd, &br1MinEd}) {
    field->setPopupMenu(&KoordinatenPopup);
  }
  // endeBtn has no row in kEvents; this flag is what gives it its action.
  endeBtn.setClosesWindow(true);
  Image1.setImage(QImage(":/pinwerk/logo.png"));
  // Finds the controls by name, so it has to follow their construction. It also sets the
  // visibility of all three coordinate panels, which is why showPanel comes after it.
  applyStartStates();
  // The notation table has the last word on the panel that shows.
  notationPanels().showPanel(Notation::Decimal);

  setLooks();
  nameForListeners();
  wireEvents();
}

// The names a screen reader speaks: each field's label, with its part where a label covers several
// fields, and the notation where the same field stands in more than one coordinate panel, so that no
// two fields share a name. Buttons and labels are called by their captions; the notation buttons by
// the notation in words, within their panel's group, their captions becoming their descriptions.
void TForm1::nameForListeners() {
  namespace m = messages;
  // Control* lets fields, panels, pictures and buttons share one list. The notation buttons are
  // grouped by notation and not by panel: 1, 3 and 5 are decimal, 2, 4 and 6 degrees with minutes
  // and seconds, 7, 8 and 9 degrees with decimal minutes.
  const std::pair<Control*, std::string_view> names[] = {
      {&KategorieEd, m::kKategorieCaption},
      {&Panel1, m::kPanel1Name},
      {&symbol, m::kSymbolName},
      {&ObjektCB, m::kObjektCaption},
      {&KommentarEd, m::kKommentarCaption},
      {&Standort1GB, m::kStandort1GBName},
      {&LGEd, m::kLaengengradCaption},
      {&laengeCB, m::kLaengeHemisphereName},
      {&BGEd, m::kBreitengradCaption},
      {&breiteCB, m::kBreiteHemisphereName},
      {&Standort2GB, m::kStandort2GBName},
      {&lgGrdEd, m::kLgGrdEdName},
      {&lgMinEd, m::kLgMinEdName},
      {&lgSecEd, m::kLgSecEdName},
      {&laenge1CB, m::kLaenge1CBName},
      {&brGrdEd, m::kBrGrdEdName},
      {&brminEd, m::kBrMinEdName},
      {&brSecEd, m::kBrSecEdName},
      {&breite1CB, m::kBreite1CBName},
      {&Standort3GB, m::kStandort3GBName},
      {&lg1GrdEd, m::kLg1GrdEdName},
      {&lg1MinEd, m::kLg1MinEdName},
      {&laenge2CB, m::kLaenge2CBName},
      {&br1GrdEd, m::kBr1GrdEdName},
      {&br1MinEd, m::kBr1MinEdName},
      {&breite2CB, m::kBreite2CBName},
      {&AdressGB, m::kAdressGBName},
      {&StrasseEd, m::kStrasseCaption},
      {&NrEd, m::kNrEdName},
      {&PLZEd, m::kPlzEdName},
      {&OrtEd, m::kOrtCaption},
      {&Image1, m::kImage1Name},
      {&Memo, m::kMemoName},
      {&RadioButton1, m::kDecimalNotationName},
      {&RadioButton3, m::kDecimalNotationName},
      {&RadioButton5, m::kDecimalNotationName},
      {&RadioButton2, m::kDmsNotationName},
      {&RadioButton4, m::kDmsNotationName},
      {&RadioButton6, m::kDmsNotationName},
      {&RadioButton7, m::kDmNotationName},
      {&RadioButton8, m::kDmNotationName},
      {&RadioButton9, m::kDmNotationName},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(std::string(name));
  // A notation button's name says just the notation; the group's name tells the listener what is
  // being chosen.
  for (GroupBox* panel : {&Standort1GB, &Standort2GB, &Standort3GB}) {
    panel->setRadioGroupName(std::string(m::kNotationGroupName));
  }
}

// The states, hints and starting texts of the control table.
void TForm1::applyStartStates() {
  // Writes enabled, visible, cursor and hint for every row, also where the row holds the default,
  // so a value set on a control before this call is overwritten.
  for (const ControlSpec& row : form1::kControls) {
    // Each row needs a control built under the same name; a row added to the table therefore needs
    // its member in TForm1 too.
    Control& control = *findControl(std::string(row.name));
    // For speichernBtn the state is 1: 1 & Disabled is 1, so it starts disabled, while 1 & Hidden
    // is 0, so it stays visible.
    control.setEnabled((row.state & Disabled) == 0);
    control.setVisible((row.state & Hidden) == 0);
    control.setHandCursor((row.state & Hand) != 0);
    control.setHint(std::string(row.hint));
    // The cast gives nullptr for controls of other kinds. ObjektCB is the one combo box whose row
    // has a caption; skipping empty ones keeps the "O" and "N" that the constructor selected in
    // the hemisphere selectors.
    if (auto* selector = dynamic_cast<ComboBox*>(&control); selector != nullptr && !row.caption.empty()) {
      selector->setText(std::string(row.caption));
    }
  }
}

// Fonts and colours belong to whole groups of controls, so they are set from lists here and not
// held in kControls. A new label, field or selector gets its look only by joining the list of its
// group.
void TForm1::setLooks() {
  setFont({"MS Sans Serif", 11, false, false, {}});
  const Font labelFont{"Arial", 13, true, false, kNavy};
  // There is no Label22 or Label24, hence the gaps in the numbers.
  for (Label* label : {&Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,
                       &Label9,  &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16,
                       &Label17, &Label18, &Label19, &Label20, &Label21, &Label23, &Label25}) {
    label->setFont(labelFont);
  }
  for (TextField* field : {&KategorieEd, &KommentarEd, &LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd,
                           &brSecEd, &lg1GrdEd, &lg1MinEd, &br1GrdEd, &br1MinEd, &StrasseEd, &NrEd, &PLZEd, &OrtEd}) {
    field->setColor(kSkyBlue);
  }
  // The object selector stands among the text fields and takes their blue; the hemisphere
  // selectors below get green.
  ObjektCB.setColor(kSkyBlue);
  for (ComboBox* selector : {&laengeCB, &breiteCB, &laenge1CB, &breite1CB, &laenge2CB, &breite2CB}) {
    selector->setColor(kPaleGreen);
  }
}

// The values follow the order of JournalState's members. The lines go in as a pointer to Memo's
// live list, so they show later changes and may be read only while the window exists. speichernBtn
// being enabled stands for unsaved changes, as it does in FormCloseQuery.
JournalState TForm1::journalState() const {
  return {KategorieEd.text(), symbol.fileData(), symbol.fileDataVersion(), speichernBtn.enabled(), &Memo.lines()};
}

namespace {

// The event of a control that a row of the wiring table names; a row naming a control without that
// event stops the window at its start.
std::function<void()>& clickEvent(Control& control) {
  // A pointer cast gives nullptr for another type, so the kinds can be tried in turn. The slot is
  // returned by reference, which lets wire assign to the control's own member.
  if (auto* button = dynamic_cast<Button*>(&control)) return button->OnClick;
  if (auto* radio = dynamic_cast<RadioButton*>(&control)) return radio->OnClick;
  // A reference cast cannot give nullptr: for a control that is no Picture either, it throws
  // std::bad_cast, which ends the window's construction.
  return dynamic_cast<Picture&>(control).OnClick;
}

// Of the two Change rows, ObjektCB takes the first path and KategorieEd the second.
std::function<void()>& changeEvent(Control& control) {
  if (auto* selector = dynamic_cast<ComboBox*>(&control)) return selector->OnChange;
  return dynamic_cast<TextField&>(control).OnChange;
}

}  // namespace

// Turns one row into a stored call. For LGEd with KeyPress it finds the field, takes the
// KeyHandler out of the variant and fills OnKeyPress, so a key later runs LGEdKeyPress with LGEd
// as Sender. The row is needed during this call only, since the lambdas copy the method pointer.
void TForm1::wire(const EventWiring& row) {
  Control& control = *findControl(std::string(row.control));
  if (row.event == EventWiring::Event::KeyPress) {
    const auto handler = std::get<EventWiring::KeyHandler>(row.handler);
    // The key passes through by reference, so a handler that changes it changes the caller's key.
    // Capturing control by reference refers to the control itself and not to this local name, so
    // it stays valid after wire returns.
    dynamic_cast<TextField&>(control).OnKeyPress = [this, &control, handler](char& key) {
      (this->*handler)(control, key);
    };
    return;
  }
  const auto handler = std::get<EventWiring::Handler>(row.handler);
  // Bound as a reference on purpose: a copy would take the assignment below and leave the control
  // without a handler.
  std::function<void()>& event = row.event == EventWiring::Event::Click ? clickEvent(control) : changeEvent(control);
  event = [this, &control, handler] { (this->*handler)(control); };
}

void TForm1::wireEvents() {
  // Each event's changes reach the journal whole, also those of a handler that failed half-way.
  application().OnEventEnd = [this] { journal.commit(journalState()); };
  // The window is its own Sender here. FormCloseQuery writes canClose only to refuse, so the
  // caller's value stands otherwise.
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(*this, canClose); };
  // Memo's list is the one source of the object lines. Observing it here keeps journal and
  // selector in step with whichever handler changes a line, with no call in the handlers
  // themselves.
  Memo.lines().setObserver([this](ItemsChange change) {
    // The journal counts lines, so it must get the change before the index is shifted for the
    // selector. The change is a copy, so the shift stays inside this observer.
    journal.follow(Memo.lines(), change);
    // Entry i of the selector stands for line i-1.
    if (change.kind != ItemsChange::Kind::Reset) ++change.index;
    ObjektCB.itemsChanged(change);
  });
  for (const EventWiring& row : form1::kEvents) wire(row);
  // These are the same twelve fields that get the context menu in the constructor. A new
  // coordinate field belongs in both lists, and in kEvents for its keys.
  for (TextField* field : {&LGEd, &BGEd, &lgGrdEd, &lgMinEd, &lgSecEd, &brGrdEd, &brminEd, &brSecEd, &lg1GrdEd,
                           &lg1MinEd, &br1GrdEd, &br1MinEd}) {
    // field is captured by value because the loop variable ends with each pass; the pointer copied
    // from it leads to a member of the window.
    field->OnPaste = [this, field](std::string& text, bool& handled) { KoordinatenfeldPaste(*field, text, handled); };
  }
  KoordinatenPopup.OnPopup = [this] { KoordinatenPopupPopup(KoordinatenPopup); };
  KarteZeigenItem.OnClick = [this] { KarteZeigenItemClick(KarteZeigenItem); };
  // A shortcut has no control of its own, so the window goes in as Sender.
  addShortcut("Ctrl+Shift+S", [this] { SpeichernUnterShortcut(*this); });
}
