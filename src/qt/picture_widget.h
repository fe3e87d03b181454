// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a model picture: stretched, or fitted with its proportions kept and centred; never dimmed.
#pragma once

#include <QWidget>

class Picture;

class PictureWidget : public QWidget {
 public:
  PictureWidget(QWidget* parent, Picture& picture);

  // A click on the picture, by the mouse or by a screen reader's action.
  void click();

  // Where the picture is drawn within a place of the given size.
  static QRect pictureRect(QSize place, QSize picture, bool proportional);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Picture& picture_;
};
