// SPDX-License-Identifier: GPL-3.0-or-later
// Which handler of the main window each control's event runs: one row per event, which the window wires.
#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "shell/form1.h"

// Pairs a control's name and an event with the TForm1 method to run, so that the window can wire
// its events in a loop. TForm1::wire finds the control by name, picks the event's slot and stores
// a call of the method there. Event and handler type must agree: the compiler accepts a KeyPress
// row holding a Handler, but std::get then throws std::bad_variant_access while the window is
// being built.
struct EventWiring {
  enum class Event { Click, Change, KeyPress };
  using Handler = void (TForm1::*)(Control&);
  using KeyHandler = void (TForm1::*)(Control&, char&);

  // Has to match the control's name in kControls, the text findControl is given.
  std::string_view control;
  Event event;
  // A key press runs a KeyHandler, every other event a Handler.
  std::variant<Handler, KeyHandler> handler;
};

namespace form1 {

using enum EventWiring::Event;

// The rows may stand in any order, since each fills a slot of its own. A second row for the same
// control and event would replace the first one's handler. Pastes, the context menu, closing and
// the shortcut have other signatures or no control, so wireEvents connects them itself.
inline constexpr std::array kEvents{
    EventWiring{"KategorieEd", Change, &TForm1::KategorieEdChange},
    EventWiring{"symbol", Click, &TForm1::symbolClick},
    EventWiring{"ObjektCB", Change, &TForm1::ObjektCBChange},
    EventWiring{"neuBtn", Click, &TForm1::neuBtnClick},
    EventWiring{"neuObjBtn", Click, &TForm1::neuObjBtnClick},
    EventWiring{"einfuegenBtn", Click, &TForm1::einfuegenBtnClick},
    EventWiring{"aendernBtn", Click, &TForm1::aendernBtnClick},
    EventWiring{"loeschenBtn", Click, &TForm1::loeschenBtnClick},
    EventWiring{"speichernBtn", Click, &TForm1::speichernBtnClick},
    EventWiring{"ladenBtn", Click, &TForm1::ladenBtnClick},
    EventWiring{"BitBtn1", Click, &TForm1::BitBtn1Click},
    EventWiring{"Image1", Click, &TForm1::Image1Click},
    EventWiring{"RadioButton1", Click, &TForm1::RadioButton1Click},
    EventWiring{"RadioButton2", Click, &TForm1::RadioButton2Click},
    EventWiring{"RadioButton3", Click, &TForm1::RadioButton3Click},
    EventWiring{"RadioButton4", Click, &TForm1::RadioButton4Click},
    EventWiring{"RadioButton5", Click, &TForm1::RadioButton5Click},
    EventWiring{"RadioButton6", Click, &TForm1::RadioButton6Click},
    EventWiring{"RadioButton7", Click, &TForm1::RadioButton7Click},
    EventWiring{"RadioButton8", Click, &TForm1::RadioButton8Click},
    EventWiring{"LGEd", KeyPress, &TForm1::LGEdKeyPress},
    EventWiring{"BGEd", KeyPress, &TForm1::BGEdKeyPress},
    EventWiring{"lgGrdEd", KeyPress, &TForm1::lgGrdEdKeyPress},
    EventWiring{"lgMinEd", KeyPress, &TForm1::lgMinEdKeyPress},
    EventWiring{"lgSecEd", KeyPress, &TForm1::lgSecEdKeyPress},
    EventWiring{"brGrdEd", KeyPress, &TForm1::brGrdEdKeyPress},
    EventWiring{"brminEd", KeyPress, &TForm1::brminEdKeyPress},
    EventWiring{"brSecEd", KeyPress, &TForm1::brSecEdKeyPress},
    EventWiring{"lg1GrdEd", KeyPress, &TForm1::lg1GrdEdKeyPress},
    EventWiring{"lg1MinEd", KeyPress, &TForm1::lg1MinEdKeyPress},
    EventWiring{"br1GrdEd", KeyPress, &TForm1::br1GrdEdKeyPress},
    EventWiring{"br1MinEd", KeyPress, &TForm1::br1MinEdKeyPress},
};

}  // namespace form1
