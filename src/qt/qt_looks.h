// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, colours and pictures of the widgets: what the model says, in the fonts this system has.
#pragma once

#include <QFont>
#include <QIcon>
#include <string>

class Control;
class QWidget;
struct Font;

// The model's font on this system: "Arial" and the old bitmap sans serif both become Liberation Sans,
// which has Arial's metrics, so captions fit the places they were laid out for; pixel sizes are kept.
QFont qtFont(const Font& font);

void applyLooks(const Control& control, QWidget* widget);

// A button glyph from the resources, with its greyed picture for the disabled state.
QIcon glyphIcon(const std::string& glyph);

QIcon programIcon();
