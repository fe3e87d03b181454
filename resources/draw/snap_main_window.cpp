// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the help page's picture of the main window: the real window at start, rendered offscreen,
// in a classic title bar and border drawn around it (460 x 328, 24-bit colour).
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <cstdio>

#include "controls/application.h"
#include "qt/qt_looks.h"
#include "qt/qt_platform.h"
#include "qt/start_up.h"
#include "qt/window_view.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"

namespace {

// Grabs a live window offscreen and paints a fixed-pixel frame around the grab. main builds the
// application objects, shows the view and sizes the picture from the grabbed client area;
// drawTitleBar then paints the caption strip, using drawRaisedBox for its buttons. All drawing
// goes through one painter, whose pen and font carry over between calls.
constexpr int kBorder = 5;
constexpr int kTitle = 23;

// Dark edges go on last, so the top right and bottom left corners end up dark. The dark pen stays
// set on return.
void drawRaisedBox(QPainter& painter, const QRect& box) {
  painter.fillRect(box, QColor(212, 208, 200));
  painter.setPen(Qt::white);
  painter.drawLine(box.topLeft(), box.topRight());
  painter.drawLine(box.topLeft(), box.bottomLeft());
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomRight());
}

void drawTitleBar(QPainter& painter, const QRect& bar, const QString& caption) {
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  gradient.setColorAt(0, QColor(10, 36, 106));
  gradient.setColorAt(1, QColor(166, 202, 240));
  painter.fillRect(bar, gradient);
  painter.drawPixmap(bar.left() + 3, bar.top() + 3, programIcon().pixmap(16, 16));
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The caption starts at 23: 3 pixels of margin, the 16-pixel icon and a gap of 4.
  painter.drawText(bar.adjusted(23, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
  // Minimise and close, the window's only title-bar buttons.
  const QRect close(bar.right() - 18, bar.top() + 3, 16, 14);
  // A step of 18 for a 16-pixel button leaves 2 pixels between the two.
  const QRect minimise(close.left() - 18, close.top(), 16, 14);
  drawRaisedBox(painter, close);
  drawRaisedBox(painter, minimise);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(close.left() + 4, close.top() + 3, close.right() - 4, close.bottom() - 3);
  painter.drawLine(close.left() + 4, close.bottom() - 3, close.right() - 4, close.top() + 3);
  painter.drawLine(minimise.left() + 4, minimise.bottom() - 3, minimise.left() + 9, minimise.bottom() - 3);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: snap_main_window <picture.png>\n");
    return 2;
  }
  // Has to come before QApplication is constructed, which is when Qt chooses its platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApplication(argc, argv);
  prepareApplication(qtApplication);
  QtPlatform platform;
  Application application("Pinwerk", platform);
  THilfeForm hilfeForm(application);
  TForm1 form1(application, hilfeForm);
  // Destruction runs in reverse, so the view goes before the form it was built on.
  WindowView view(form1);
  view.window()->show();
  QApplication::processEvents();

  const QPixmap client = view.window()->grab();
  // A 450 x 295 client gives 460 x 328.
  QImage picture(client.width() + 2 * kBorder, client.height() + kBorder + kBorder + kTitle, QImage::Format_RGB888);
  QPainter painter(&picture);
  // A new QImage holds uninitialised pixels, so the whole area is filled first.
  painter.fillRect(picture.rect(), QColor(212, 208, 200));
  drawRaisedBox(painter, picture.rect().adjusted(0, 0, -1, -1));
  drawTitleBar(painter, QRect(kBorder - 1, kBorder - 1, picture.width() - 2 * kBorder + 2, kTitle - 1),
               view.window()->windowTitle());
  painter.drawPixmap(kBorder, kBorder + kTitle, client);
  painter.end();
  return picture.save(argv[1], "PNG") ? 0 : 1;
}
