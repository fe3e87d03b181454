// SPDX-License-Identifier: GPL-3.0-or-later
// Stretching a picture onto the 16 x 16 symbol, pixel by pixel as the symbol file expects it.
#pragma once

#include <QImage>

constexpr int kSymbolSide = 16;

// A 16 x 16 Format_RGB32 image. Width and height are stretched independently by nearest neighbour:
// target column x shows source column x * width / 16, target row y source row y * height / 16,
// so surplus rows and columns are dropped and missing ones repeated. A one-bit picture is merged
// black on white instead: where several source pixels fall on one target pixel, any black one makes
// it black. Alpha is dropped. A null picture gives a null image.
QImage scaleToSymbol(const QImage& picture);
