// SPDX-License-Identifier: GPL-3.0-or-later
// Nearest-neighbour stretching onto 16 x 16, with the black-on-white merge for one-bit pictures.
#include "symbol/symbol_scaling.h"

#include <cstdint>
#include <utility>

namespace {

// The source index shown at target index t when `size` source pixels are stretched onto 16.
int sourceIndex(int t, int size) { return static_cast<int>(static_cast<std::int64_t>(t) * size / kSymbolSide); }

// The source range [first, end) that falls on target index t. Only a shrinking direction merges;
// a growing or equal one shows the one nearest pixel.
std::pair<int, int> sourceBlock(int t, int size) {
  const int first = sourceIndex(t, size);
  if (size <= kSymbolSide) return {first, first + 1};
  return {first, sourceIndex(t + 1, size)};
}

QRgb opaque(QRgb colour) { return qRgb(qRed(colour), qGreen(colour), qBlue(colour)); }

bool isMonochrome(const QImage& picture) {
  return picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB;
}

QImage mergeBlackOnWhite(const QImage& picture) {
  // "Black" is the darker of the two colours, whichever index the file gave it.
  const QList<QRgb> colours = picture.colorTable();
  const QRgb first = colours.value(0, qRgb(0, 0, 0));
  const QRgb second = colours.value(1, qRgb(255, 255, 255));
  const int blackIndex = qGray(second) < qGray(first) ? 1 : 0;
  const QRgb black = opaque(blackIndex == 0 ? first : second);
  const QRgb white = opaque(blackIndex == 0 ? second : first);

  QImage symbol(kSymbolSide, kSymbolSide, QImage::Format_RGB32);
  for (int y = 0; y < kSymbolSide; ++y) {
    const auto [top, bottom] = sourceBlock(y, picture.height());
    auto* line = reinterpret_cast<QRgb*>(symbol.scanLine(y));
    for (int x = 0; x < kSymbolSide; ++x) {
      const auto [left, right] = sourceBlock(x, picture.width());
      bool anyBlack = false;
      for (int sy = top; sy < bottom && !anyBlack; ++sy) {
        for (int sx = left; sx < right && !anyBlack; ++sx) anyBlack = picture.pixelIndex(sx, sy) == blackIndex;
      }
      line[x] = anyBlack ? black : white;
    }
  }
  return symbol;
}

}  // namespace

QImage scaleToSymbol(const QImage& picture) {
  if (picture.isNull()) return {};
  if (isMonochrome(picture)) return mergeBlackOnWhite(picture);
  QImage symbol(kSymbolSide, kSymbolSide, QImage::Format_RGB32);
  for (int y = 0; y < kSymbolSide; ++y) {
    const int sy = sourceIndex(y, picture.height());
    auto* line = reinterpret_cast<QRgb*>(symbol.scanLine(y));
    for (int x = 0; x < kSymbolSide; ++x) line[x] = opaque(picture.pixel(sourceIndex(x, picture.width()), sy));
  }
  return symbol;
}
