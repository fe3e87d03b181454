// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader makes of radio buttons, their groups and the pictures the user clicks.
#pragma once

// From now on: every radio button is a radio button to a screen reader, also where the model keeps
// the group (Qt would call it a check box), with its click as its action; a RadioGroup is a group;
// a picture offers its click as the action "press". Safe to call more than once.
void installAccessibleControls();
