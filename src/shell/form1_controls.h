// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as the window opens: one row each, which the window's constructor applies.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "controls/control.h"
#include "shell/home_page.h"
#include "text/messages.h"

// Holds as compile-time data what the main window's controls start with, from place and caption to
// hint and glyph. The constructor in form1.cpp fetches single rows through control() to build its
// members; applyStartStates then walks kControls for states, hints and the object selector's text.
// The states are powers of two, so they can be joined with | and tested singly with &: Disabled |
// Hand is 1 + 8 = 9, and 9 & Hidden is 0, so such a control stays visible.
enum ControlState : unsigned { Plain = 0, Disabled = 1, Hidden = 2, Checked = 4, Hand = 8 };

// An aggregate filled by position, so the order of the members is the order of the values in every
// row. A new member fits at the end with a default value; anywhere else the rows have to change. A
// row can leave out defaults only at its end: BitBtn1 spells out Plain, 0 and an empty hint to
// reach its glyph.
struct ControlSpec {
  // The key of the row. control() compares it exactly, case included: the minutes fields are
  // "lgMinEd" but "brminEd".
  std::string_view name;
  // The constructor picks the control's class through its helper functions, so a change of kind
  // here has to be made there as well.
  ControlKind kind;
  // The constructor likewise passes the parent as an object. Moving a control to another container
  // means changing both this name and that argument.
  std::string_view parent;
  // Left, top, width and height, counted from the parent's corner. LGEd spans 88 + 85 = 173 and so
  // ends 3 short of laengeCB at 176. Labels give just left and top.
  Bounds place;
  // The caption; for text fields and combo boxes the text they start with (the hemisphere selectors'
  // comes from their first entry, selected at start).
  std::string_view caption;
  // Counted within the parent, so LGEd and StrasseEd can both have 0. The numbers decide, not the
  // order of the rows: in Standort2GB, RadioButton4 with 8 comes before RadioButton3 with 9.
  int tab;  // -1: no place in the tab order
  // ControlState bits, kept as unsigned because joining two of them with | gives a number and no
  // longer a ControlState.
  unsigned state = Plain;
  // Handed on for text fields only, by field() in form1.cpp. The whole degrees have 3, enough for
  // "180", the seconds 5, enough for "59.99", and the decimal minutes 7, enough for "12.3456".
  std::size_t maxLength = 0;
  // An empty hint is applied like any other, so leaving it out clears the control's hint.
  std::string_view hint = {};
  std::string_view glyph = {};  // a button's picture among the program's resources
};

namespace form1 {

using K = ControlKind;
namespace m = messages;

// Type and number of the rows are deduced, so a new row needs no count. The three coordinate
// panels share the bounds {8, 72, 433, 73} and lie on top of each other, which is why two start
// Hidden; each has the button of its own notation Checked. einfuegenBtn and aendernBtn share one
// place in the same way, with aendernBtn hidden at first. A panel's children need no Hidden of
// their own: the rows in Standort2GB and Standort3GB leave it to the panel.
inline constexpr std::array kControls{
    // Top lines.
    ControlSpec{"Label1", K::Label, "Form1", {16, 16}, m::kKategorieCaption, -1},
    ControlSpec{"KategorieEd", K::TextField, "Form1", {96, 15, 97, 21}, "", 0},
    ControlSpec{"Panel1", K::Panel, "Form1", {200, 16, 21, 21}, "", 17, Disabled},
    ControlSpec{"symbol", K::Picture, "Panel1", {1, 1, 19, 19}, "", -1, Hand, 0, m::kSymbolHint},
    ControlSpec{"Label2", K::Label, "Form1", {264, 16}, m::kObjektCaption, -1},
    ControlSpec{"ObjektCB", K::ComboBox, "Form1", {312, 16, 121, 21}, m::kNewObjectMarker, 1},
    ControlSpec{"Label3", K::Label, "Form1", {16, 48}, m::kKommentarCaption, -1},
    ControlSpec{"KommentarEd", K::TextField, "Form1", {96, 47, 337, 21}, "", 2},
    // Decimal panel.
    ControlSpec{"Standort1GB", K::GroupBox, "Form1", {8, 72, 433, 73}, m::kKoordinatenCaption, 4},
    ControlSpec{"Label4", K::Label, "Standort1GB", {8, 22}, m::kLaengengradCaption, -1},
    ControlSpec{"LGEd", K::TextField, "Standort1GB", {88, 20, 85, 21}, "", 0},
    ControlSpec{"laengeCB", K::ComboBox, "Standort1GB", {176, 20, 36, 21}, "", 1},
    ControlSpec{"Label5", K::Label, "Standort1GB", {224, 22}, m::kBreitengradCaption, -1},
    ControlSpec{"BGEd", K::TextField, "Standort1GB", {304, 20, 85, 21}, "", 2},
    ControlSpec{"breiteCB", K::ComboBox, "Standort1GB", {392, 20, 36, 21}, "", 3},
    ControlSpec{
        "RadioButton1", K::RadioButton, "Standort1GB", {120, 48, 65, 17}, m::kDecimalNotationCaption, 4, Checked},
    ControlSpec{"RadioButton2", K::RadioButton, "Standort1GB", {184, 48, 81, 17}, m::kDmsNotationCaption, 5},
    ControlSpec{"RadioButton7", K::RadioButton, "Standort1GB", {264, 48, 97, 17}, m::kDmNotationCaption, 6},
    // Degrees, minutes and seconds panel.
    ControlSpec{"Standort2GB", K::GroupBox, "Form1", {8, 72, 433, 73}, m::kKoordinatenCaption, 3, Hidden},
    ControlSpec{"Label10", K::Label, "Standort2GB", {8, 22}, m::kLaengeCaption, -1},
    ControlSpec{"lgGrdEd", K::TextField, "Standort2GB", {56, 20, 33, 21}, "", 0, Plain, 3},
    ControlSpec{"Label12", K::Label, "Standort2GB", {88, 20}, m::kDegreeSign, -1},
    ControlSpec{"lgMinEd", K::TextField, "Standort2GB", {96, 20, 33, 21}, "", 1, Plain, 2},
    ControlSpec{"Label13", K::Label, "Standort2GB", {128, 20}, m::kMinuteSign, -1},
    ControlSpec{"lgSecEd", K::TextField, "Standort2GB", {136, 20, 33, 21}, "", 2, Plain, 5},
    ControlSpec{"Label14", K::Label, "Standort2GB", {168, 20}, m::kSecondSign, -1},
    ControlSpec{"laenge1CB", K::ComboBox, "Standort2GB", {176, 20, 36, 21}, "", 3},
    ControlSpec{"Label11", K::Label, "Standort2GB", {224, 22}, m::kBreiteCaption, -1},
    ControlSpec{"brGrdEd", K::TextField, "Standort2GB", {272, 20, 33, 21}, "", 4, Plain, 3},
    ControlSpec{"Label15", K::Label, "Standort2GB", {304, 20}, m::kDegreeSign, -1},
    ControlSpec{"brminEd", K::TextField, "Standort2GB", {312, 20, 33, 21}, "", 5, Plain, 2},
    ControlSpec{"Label16", K::Label, "Standort2GB", {344, 20}, m::kMinuteSign, -1},
    ControlSpec{"brSecEd", K::TextField, "Standort2GB", {352, 20, 33, 21}, "", 6, Plain, 5},
    ControlSpec{"Label17", K::Label, "Standort2GB", {384, 20}, m::kSecondSign, -1},
    ControlSpec{"breite1CB", K::ComboBox, "Standort2GB", {392, 20, 36, 21}, "", 7},
    ControlSpec{"RadioButton3", K::RadioButton, "Standort2GB", {120, 48, 65, 17}, m::kDecimalNotationCaption, 9},
    ControlSpec{"RadioButton4", K::RadioButton, "Standort2GB", {184, 48, 73, 17}, m::kDmsNotationCaption, 8, Checked},
    ControlSpec{"RadioButton8", K::RadioButton, "Standort2GB", {264, 48, 97, 17}, m::kDmNotationCaption, 10},
    // Degrees and decimal minutes panel.
    ControlSpec{"Standort3GB", K::GroupBox, "Form1", {8, 72, 433, 73}, m::kKoordinatenCaption, 16, Hidden},
    ControlSpec{"Label18", K::Label, "Standort3GB", {8, 22}, m::kLaengeCaption, -1},
    ControlSpec{"lg1GrdEd", K::TextField, "Standort3GB", {56, 20, 33, 21}, "", 0, Plain, 3},
    ControlSpec{"Label20", K::Label, "Standort3GB", {88, 20}, m::kDegreeSign, -1},
    ControlSpec{"lg1MinEd", K::TextField, "Standort3GB", {96, 20, 73, 21}, "", 1, Plain, 7},
    ControlSpec{"Label21", K::Label, "Standort3GB", {168, 20}, m::kMinuteSign, -1},
    ControlSpec{"laenge2CB", K::ComboBox, "Standort3GB", {176, 20, 36, 21}, "", 2},
    ControlSpec{"Label19", K::Label, "Standort3GB", {224, 22}, m::kBreiteCaption, -1},
    ControlSpec{"br1GrdEd", K::TextField, "Standort3GB", {272, 20, 33, 21}, "", 3, Plain, 3},
    ControlSpec{"Label23", K::Label, "Standort3GB", {304, 20}, m::kDegreeSign, -1},
    ControlSpec{"br1MinEd", K::TextField, "Standort3GB", {312, 20, 73, 21}, "", 4, Plain, 7},
    ControlSpec{"Label25", K::Label, "Standort3GB", {384, 20}, m::kMinuteSign, -1},
    ControlSpec{"breite2CB", K::ComboBox, "Standort3GB", {392, 20, 36, 21}, "", 5},
    ControlSpec{"RadioButton5", K::RadioButton, "Standort3GB", {120, 48, 65, 17}, m::kDecimalNotationCaption, 7},
    ControlSpec{"RadioButton6", K::RadioButton, "Standort3GB", {184, 48, 73, 17}, m::kDmsNotationCaption, 6},
    ControlSpec{"RadioButton9", K::RadioButton, "Standort3GB", {264, 48, 97, 17}, m::kDmNotationCaption, 8, Checked},
    // Address panel.
    ControlSpec{"AdressGB", K::GroupBox, "Form1", {8, 144, 433, 89}, m::kAdresseCaption, 5},
    ControlSpec{"Label6", K::Label, "AdressGB", {8, 22}, m::kStrasseCaption, -1},
    ControlSpec{"StrasseEd", K::TextField, "AdressGB", {88, 20, 265, 21}, "", 0},
    ControlSpec{"Label9", K::Label, "AdressGB", {368, 22}, m::kNrCaption, -1},
    ControlSpec{"NrEd", K::TextField, "AdressGB", {392, 20, 33, 21}, "", 1, Plain, 3},
    ControlSpec{"Label7", K::Label, "AdressGB", {8, 54}, m::kPlzCaption, -1},
    ControlSpec{"PLZEd", K::TextField, "AdressGB", {88, 52, 73, 21}, "", 2, Plain, 5},
    ControlSpec{"Label8", K::Label, "AdressGB", {240, 54}, m::kOrtCaption, -1},
    ControlSpec{"OrtEd", K::TextField, "AdressGB", {304, 52, 121, 21}, "", 3},
    // Buttons and logo.
    ControlSpec{"neuBtn", K::Button, "Form1", {8, 240, 105, 25}, m::kNeuBtnCaption, 7, Plain, 0, m::kNeuBtnHint, "neu"},
    ControlSpec{"neuObjBtn",
                K::Button,
                "Form1",
                {112, 240, 105, 25},
                m::kNeuObjBtnCaption,
                10,
                Disabled,
                0,
                m::kNeuObjBtnHint,
                "neu"},
    ControlSpec{"einfuegenBtn",
                K::Button,
                "Form1",
                {216, 240, 105, 25},
                m::kEinfuegenBtnCaption,
                6,
                Disabled,
                0,
                m::kEinfuegenBtnHint,
                "einfuegen"},
    ControlSpec{"aendernBtn",
                K::Button,
                "Form1",
                {216, 240, 105, 25},
                m::kAendernBtnCaption,
                11,
                Hidden,
                0,
                m::kAendernBtnHint,
                "aendern"},
    ControlSpec{"BitBtn1", K::Button, "Form1", {325, 240, 65, 25}, m::kHilfeBtnCaption, 15, Plain, 0, "", "hilfe"},
    ControlSpec{"speichernBtn",
                K::Button,
                "Form1",
                {8, 264, 105, 25},
                m::kSpeichernBtnCaption,
                12,
                Disabled,
                0,
                m::kSpeichernBtnHint,
                "speichern"},
    ControlSpec{"ladenBtn",
                K::Button,
                "Form1",
                {112, 264, 105, 25},
                m::kLadenBtnCaption,
                13,
                Plain,
                0,
                m::kLadenBtnHint,
                "laden"},
    ControlSpec{"loeschenBtn",
                K::Button,
                "Form1",
                {216, 264, 105, 25},
                m::kLoeschenBtnCaption,
                14,
                Disabled,
                0,
                m::kLoeschenBtnHint,
                "loeschen"},
    ControlSpec{
        "endeBtn", K::Button, "Form1", {325, 264, 65, 25}, m::kEndeBtnCaption, 8, Plain, 0, m::kEndeBtnHint, "ende"},
    ControlSpec{"Image1", K::Picture, "Form1", {392, 240, 49, 49}, "", -1, Hand, 0, kHomePageHint},
    // Hidden line list.
    ControlSpec{"Memo", K::MultiLineText, "Form1", {392, 8, 401, 73}, "", 9, Hidden},
};

// The row of a control; a name without one stops the build.
consteval const ControlSpec& control(std::string_view name) {
  // The search runs in the compiler alone, so its length costs nothing when the program starts. If
  // two rows had the same name, the first would be found.
  for (const ControlSpec& row : kControls) {
    if (row.name == name) return row;
  }
  // consteval forces each call to be evaluated while compiling, where reaching a throw is an
  // error. A misspelled control("LGEdit") is thus reported at the call that contains it.
  throw "no row for this control";
}

}  // namespace form1
