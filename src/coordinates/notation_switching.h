// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the coordinate notation: the coordinates of a panel converted into the chosen notation's panel.
#pragma once

class NotationPanels;
class RadioButton;

// Runs when `chosen`, one of the panels' radio buttons, has become checked. A panel's own button shows
// its panel; any other converts the coordinates of its panel into the notation it names, and shows that.
void switchNotation(const NotationPanels& panels, const RadioButton& chosen);
