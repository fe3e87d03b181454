// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the BMP reader on any bytes gives a picture or its own failure, and what it reads comes
// back with the same pixels through the 24-bit writer.
#include <QImage>

#include "fuzz/fuzz_check.h"
#include "support/german_text.h"
#include "symbol/bmp_file.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace {

// Pictures up to this size are written and read back; larger ones only decoded, to keep runs short.
constexpr qint64 kRoundTripPixels = qint64{1} << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = bytesOf(data, size);
  BmpPicture picture;
  try {
    picture = decodeBmp(bytes);
  } catch (const Failure& failure) {
    const std::string expected = size < 14 ? "Stream-Lesefehler" : de("Bitmap ist ungültig");
    require(failure.message() == expected, "a refused BMP file fails with its own message");
    return 0;
  }
  const QImage& image = picture.image;
  require(!image.isNull() && image.width() <= 1 << 16 && image.height() <= 1 << 16, "a picture within the bounds");
  require(picture.monochrome == (image.format() == QImage::Format_Mono), "monochrome exactly for one bit");
  if (qint64{image.width()} * image.height() > kRoundTripPixels) return 0;

  const QImage again = decodeBmp(encodeBmp24(image)).image;
  require(again.convertToFormat(QImage::Format_RGB32) == image.convertToFormat(QImage::Format_RGB32),
          "the 24-bit writer keeps every pixel");
  return 0;
}
