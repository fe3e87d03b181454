// SPDX-License-Identifier: GPL-3.0-or-later
// The widget around a group of radio buttons, so that a screen reader hears them as one named group.
#pragma once

#include <QWidget>

// Draws nothing and takes no input of its own; it only holds the buttons, placed where they stand.
class RadioGroup : public QWidget {
 public:
  RadioGroup(QWidget* parent, const QString& name, const QRect& place);
};
