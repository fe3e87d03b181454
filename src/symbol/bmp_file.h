// SPDX-License-Identifier: GPL-3.0-or-later
// BMP files: our own reader for the bitmaps the program accepts, and the 24-bit writer for symbols.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

struct BmpPicture {
  // 1 bit per pixel: Format_Mono with two colours; 4 and 8 (compressed or not): Format_Indexed8; 16 and 32:
  // Format_RGB32; 24: Format_RGB888. The alpha of 32-bit files is ignored, as drawing a bitmap ignores it.
  QImage image;
  // Two colours, one bit per pixel: merging rows or columns then lets black win.
  bool monochrome = false;
};

// Reads a whole BMP file: uncompressed at 1, 4, 8, 16, 24 and 32 bits per pixel, and run-length
// compressed at 4 and 8 bits (RLE4, RLE8). Fails with "Stream-Lesefehler" when the bytes cannot even
// hold the file header, and with "Bitmap ist ungültig" for anything this reader does not take: other
// header kinds, other compressions, sizes beyond the bytes at hand or beyond a sane picture,
// compressed data that runs past its picture or its bytes.
BmpPicture decodeBmp(std::string_view bytes);

// An uncompressed, bottom-up BMP file with 24 bits per pixel, a 14-byte file header, a 40-byte
// info header and 3780 pixels per metre; rows padded to 4 bytes. Alpha is dropped.
std::string encodeBmp24(const QImage& image);
