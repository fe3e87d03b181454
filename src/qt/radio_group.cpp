// SPDX-License-Identifier: GPL-3.0-or-later
// A named group of radio buttons.
#include "qt/radio_group.h"

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QRect& place) : QWidget(parent) {
  setAccessibleName(name);
  setGeometry(place);
  setFocusPolicy(Qt::NoFocus);
}
