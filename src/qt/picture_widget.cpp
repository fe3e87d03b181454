// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and clicking model pictures.
#include "qt/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/buttons.h"

PictureWidget::PictureWidget(QWidget* parent, Picture& picture) : QWidget(parent), picture_(picture) {}

QRect PictureWidget::pictureRect(QSize place, QSize picture, bool proportional) {
  if (!proportional || picture.isEmpty()) return QRect(QPoint(0, 0), place);
  // Fitted: the larger of the two ratios decides, sizes cut to whole pixels, pictures enlarged too.
  const double scale = std::min(static_cast<double>(place.width()) / picture.width(),
                                static_cast<double>(place.height()) / picture.height());
  const int width = static_cast<int>(picture.width() * scale);
  const int height = static_cast<int>(picture.height() * scale);
  return QRect((place.width() - width) / 2, (place.height() - height) / 2, width, height);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  const QImage& image = picture_.image();
  if (image.isNull()) return;
  QPainter painter(this);
  // Drawn by hand rather than by a disabled label, so a picture inside a disabled panel looks unchanged.
  painter.drawImage(pictureRect(size(), image.size(), picture_.proportional()), image);
}

void PictureWidget::click() { picture_.click(); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click();
}
