// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the model's fonts, colours and glyph names into Qt's.
#include "qt/qt_looks.h"

#include <QFile>
#include <QPalette>
#include <QWidget>

#include "controls/control.h"

// Carries the model's looks over to Qt: applyLooks() overrides just the font and colours a control
// sets, building the font through qtFont(), and the icon functions load their pictures from the
// resources.
QFont qtFont(const Font& font) {
  QFont result("Liberation Sans");
  result.setPixelSize(font.pixelHeight);
  result.setBold(font.bold);
  result.setUnderline(font.underline);
  return result;
}

void applyLooks(const Control& control, QWidget* widget) {
  // Works on a copy of the widget's palette, so roles the control leaves unset keep their colours.
  QPalette palette = widget->palette();
  if (control.font()) {
    widget->setFont(qtFont(*control.font()));
    const Rgb color = control.font()->color;
    palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
    palette.setColor(QPalette::Text, QColor(color.red, color.green, color.blue));
  }
  if (control.color()) {
    const Rgb color = *control.color();
    if (control.kind() == ControlKind::Form) {
      palette.setColor(QPalette::Window, QColor(color.red, color.green, color.blue));
    } else {
      // Base lies behind entry text and Button behind button faces; setting both covers either
      // sort of widget.
      palette.setColor(QPalette::Base, QColor(color.red, color.green, color.blue));
      palette.setColor(QPalette::Button, QColor(color.red, color.green, color.blue));
    }
  }
  widget->setPalette(palette);
}

QIcon glyphIcon(const std::string& glyph) {
  // A glyph "x" gives ":/pinwerk/glyphs/x.png", and "x_grau.png" for the disabled state.
  const QString base = ":/pinwerk/glyphs/" + QString::fromStdString(glyph);
  QIcon icon;
  icon.addPixmap(QPixmap(base + ".png"), QIcon::Normal);
  // Glyphs without a greyed picture of their own get the toolkit's greyed look.
  if (QFile::exists(base + "_grau.png")) icon.addPixmap(QPixmap(base + "_grau.png"), QIcon::Disabled);
  return icon;
}

QIcon programIcon() { return QIcon(":/pinwerk/icon.png"); }
