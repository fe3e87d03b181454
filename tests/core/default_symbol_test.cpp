// SPDX-License-Identifier: GPL-3.0-or-later
// The default category symbol kept with the program: its exact file bytes and its picture.
#include "symbol/default_symbol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint32_t le(const std::string& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + static_cast<std::size_t>(i)));
  }
  return value;
}

// A saved category whose symbol was never replaced gets these bytes as its symbol file, so every header field
// matters, not only what a picture reader makes of them.
TEST(DefaultSymbol, FileIsAnUncompressed24BitBmpOf822Bytes) {
  const std::string& file = defaultSymbolFile();
  ASSERT_EQ(file.size(), 822u);
  EXPECT_EQ(file.substr(0, 2), "BM");

  struct Field {
    const char* name;
    std::size_t offset;
    int size;
    std::uint32_t expected;
  };
  const Field fields[] = {
      {"file size", 2, 4, 822},
      {"reserved", 6, 4, 0},
      {"pixel data offset", 10, 4, 54},
      {"info header size", 14, 4, 40},
      {"width", 18, 4, 16},
      {"height, positive for bottom-up rows", 22, 4, 16},
      {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 24},
      {"compression", 30, 4, 0},
      {"image size", 34, 4, 768},
      {"horizontal pixels per metre", 38, 4, 3780},
      {"vertical pixels per metre", 42, 4, 3780},
      {"colours used", 46, 4, 0},
      {"important colours", 50, 4, 0},
  };
  for (const Field& field : fields) {
    EXPECT_EQ(le(file, field.offset, field.size), field.expected) << field.name;
  }
}

TEST(DefaultSymbol, PictureIsABlueDiscOnWhiteWithAWhiteCentre) {
  const QImage image = defaultSymbolImage();
  ASSERT_EQ(image.size(), QSize(16, 16));
  const QRgb white = qRgb(255, 255, 255);
  for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
    EXPECT_EQ(image.pixel(corner), white) << corner.x() << "," << corner.y();
  }
  // The centre is off the middle of the 16 x 16 square, so a picture read upside down fails here too.
  EXPECT_EQ(image.pixel(8, 8), white);

  // The disc around the centre is blue and the spokes next to the centre pixel are cyan.
  EXPECT_GT(qBlue(image.pixel(8, 3)), 150);
  EXPECT_LT(qRed(image.pixel(8, 3)), 100);
  EXPECT_EQ(image.pixel(9, 8), qRgb(0, 255, 255));
}

}  // namespace
