// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files as symbols: the BMP reader and writer, loading by extension, and the 16 x 16 stretch.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/german_text.h"
#include "support/little_endian.h"
#include "support/temp_folder.h"
#include "symbol/bmp_file.h"
#include "symbol/default_symbol.h"
#include "symbol/picture_file.h"
#include "symbol/symbol_scaling.h"
#include "text/failure.h"
#include "text/file_names.h"
#include "text/windows1252.h"

namespace {

// What a test BMP file holds; the bytes are laid down here independently of the program's writer.
struct BmpLayout {
  // The defaults describe a bottom-up, uncompressed picture of one pixel at 24 bits, so a test
  // sets only the fields it is about. Only value lacks a usable default: makeBmp calls it for each
  // pixel, and calling an empty std::function throws.
  int width = 1;
  int height = 1;
  int bitsPerPixel = 24;
  std::uint32_t headerSize = 40;  // 12, 40, 108 or 124
  // Recorded as a negative height. The 12-byte header is written with an unsigned height and
  // cannot express it, so this goes only with the longer headers.
  bool topDown = false;
  std::optional<std::array<std::uint32_t, 3>> bitfields;  // red, green, blue masks
  std::vector<QRgb> palette;
  // The stored value of a pixel: a palette index, or 0xRRGGBB for 24 bits, or the packed 16/32-bit value.
  std::function<std::uint32_t(int x, int y)> value;
};

// Lays down the file header of 14 bytes, the picture header, masks, palette and rows, in that
// order. For 4 x 4 pixels at 24 bits the pixels start at 54, a row takes 12 bytes and the file has
// 54 + 48 = 102.
std::string makeBmp(const BmpLayout& layout) {
  const bool core = layout.headerSize == 12;
  // Behind a 40-byte header the masks take 12 bytes of their own. The longer headers have them
  // among their own fields, so there the pixel offset does not grow.
  const bool masksBehind = layout.bitfields && layout.headerSize == 40;
  // The 12-byte header goes with palette entries of 3 bytes, the others with 4: 256 colours take
  // 768 or 1024 bytes.
  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(layout.palette.size()) * (core ? 3 : 4);
  const std::uint32_t offset = 14 + layout.headerSize + (masksBehind ? 12 : 0) + paletteBytes;
  // Rows are rounded up to a multiple of 4 bytes. Five pixels at 24 bits are 120 bits: (120 + 31)
  // / 32 = 4 units, or 16 bytes, of which the last is padding.
  const std::uint32_t stride = (static_cast<std::uint32_t>(layout.width * layout.bitsPerPixel) + 31) / 32 * 4;

  std::string out = "BM";
  put32(out, offset + stride * static_cast<std::uint32_t>(layout.height));
  put32(out, 0);
  put32(out, offset);
  put32(out, layout.headerSize);
  if (core) {
    put16(out, static_cast<std::uint32_t>(layout.width));
    put16(out, static_cast<std::uint32_t>(layout.height));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(layout.bitsPerPixel));
  } else {
    put32(out, static_cast<std::uint32_t>(layout.width));
    // The negative height keeps its two's complement bits through the cast, so -3 is stored as
    // 0xFFFFFFFD.
    put32(out, static_cast<std::uint32_t>(layout.topDown ? -layout.height : layout.height));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(layout.bitsPerPixel));
    // Compression 3 announces channel masks, 0 plain pixels.
    put32(out, layout.bitfields ? 3 : 0);
    put32(out, 0);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, static_cast<std::uint32_t>(layout.palette.size()));
    put32(out, 0);
    if (layout.bitfields) {
      for (std::uint32_t mask : *layout.bitfields) put32(out, mask);
    }
    // Fills the rest of a 108-byte or 124-byte header with zeros. With 40 bytes the string already
    // has this length and nothing changes.
    out.resize(14 + layout.headerSize + (masksBehind ? 12 : 0), '\0');
  }
  for (QRgb colour : layout.palette) {
    out.push_back(static_cast<char>(qBlue(colour)));
    out.push_back(static_cast<char>(qGreen(colour)));
    out.push_back(static_cast<char>(qRed(colour)));
    if (!core) out.push_back('\0');
  }
  for (int row = 0; row < layout.height; ++row) {
    // A bottom-up file begins with the lowest row: of three rows, the first one written is y = 2.
    const int y = layout.topDown ? row : layout.height - 1 - row;
    // The zeros serve as padding, and the 1-bit and 4-bit cases need them because they only add
    // bits to the byte.
    std::string line(stride, '\0');
    for (int x = 0; x < layout.width; ++x) {
      const std::uint32_t v = layout.value(x, y);
      const auto bit = static_cast<std::size_t>(x * layout.bitsPerPixel);
      switch (layout.bitsPerPixel) {
        case 1:
        case 4:
          // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 is shifted by 4 into the
          // upper half of the byte and x = 1 by 0 into the lower half.
          line[bit / 8] = static_cast<char>(line[bit / 8] | (v << (8 - layout.bitsPerPixel - bit % 8)));
          break;
        case 8:
          line[bit / 8] = static_cast<char>(v);
          break;
        case 16: {
          std::string pixel;
          put16(pixel, v);
          // Replaces as many bytes as it inserts, so the row keeps its padded length.
          line.replace(bit / 8, 2, pixel);
          break;
        }
        case 24:
          // Lowest byte first turns 0xRRGGBB into the blue, green, red order of the file.
          line[bit / 8] = static_cast<char>(v & 0xFF);
          line[bit / 8 + 1] = static_cast<char>((v >> 8) & 0xFF);
          line[bit / 8 + 2] = static_cast<char>((v >> 16) & 0xFF);
          break;
        default: {
          std::string pixel;
          put32(pixel, v);
          line.replace(bit / 8, 4, pixel);
        }
      }
    }
    out += line;
  }
  return out;
}

// A colour of its own for every pixel of pictures up to 256 x 256.
QRgb patternColour(int x, int y) { return qRgb(x, y, (x * 7 + y * 13) & 0xFF); }

// qRgb sets the alpha byte to 255; it is masked off here to leave the plain 0xRRGGBB that a 24-bit
// layout stores.
std::uint32_t patternValue(int x, int y) { return patternColour(x, y) & 0xFFFFFF; }

BmpLayout patternBmp(int width, int height) {
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.value = patternValue;
  return layout;
}

// Eight colours of full or empty channels, exact at any channel depth.
QRgb primary(int x, int y) {
  // The three bits of n switch red, green and blue. Pixel (3, 1) gives n = 5, so red and blue are
  // full and green is empty.
  const int n = (x + 2 * y) % 8;
  return qRgb(n & 4 ? 255 : 0, n & 2 ? 255 : 0, n & 1 ? 255 : 0);
}

// A full channel sets all bits of its mask and an empty one none, so nothing has to be scaled: red
// with blue under 5-6-5 masks is 0xF800 | 0x001F = 0xF81F. The extra bits go into each pixel, for
// bytes that the reader must ignore. The masks are captured by copy because the returned function
// outlives this call.
std::function<std::uint32_t(int, int)> packedPrimary(std::array<std::uint32_t, 3> masks, std::uint32_t extra = 0) {
  return [masks, extra](int x, int y) {
    const QRgb c = primary(x, y);
    return (qRed(c) ? masks[0] : 0) | (qGreen(c) ? masks[1] : 0) | (qBlue(c) ? masks[2] : 0) | extra;
  };
}

// The tables spell messages in UTF-8, while the program's failures carry Windows-1252.
std::string message(const char* utf8) { return de(utf8); }

// Turns the outcome into text that a test can compare. An action that succeeds gives a fixed
// phrase which matches no message, and an exception of another type passes through and fails the
// test.
std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.message();
  }
  return "(no failure)";
}

// Describes the first pixel that is off, or returns an empty string, so that comparing with ""
// prints the place in a failure. It walks the image's own width and height and ignores alpha, so
// the size needs a check of its own. The tolerance applies to each channel separately.
std::string pixelsDiffer(const QImage& image, const std::function<QRgb(int, int)>& expected, int tolerance = 0) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb got = image.pixel(x, y);
      const QRgb want = expected(x, y);
      if (std::abs(qRed(got) - qRed(want)) > tolerance || std::abs(qGreen(got) - qGreen(want)) > tolerance ||
          std::abs(qBlue(got) - qBlue(want)) > tolerance) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(got & 0xFFFFFF) +
               ", expected " + std::to_string(want & 0xFFFFFF);
      }
    }
  }
  return {};
}

// The masks stand in the order red, green, blue, as BmpLayout::bitfields takes them.
const std::array<std::uint32_t, 3> kMasks888{0xFF0000, 0x00FF00, 0x0000FF};
const std::array<std::uint32_t, 3> kMasks555{0x7C00, 0x03E0, 0x001F};
const std::array<std::uint32_t, 3> kMasks565{0xF800, 0x07E0, 0x001F};
const std::vector<QRgb> kBlackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};

std::vector<QRgb> rampPalette(int count) {
  std::vector<QRgb> palette;
  // Red equals the index, so no two of up to 256 entries are alike. Entry 2 is (2, 253, 74).
  for (int i = 0; i < count; ++i) palette.push_back(qRgb(i, 255 - i, (i * 37) & 0xFF));
  return palette;
}

// An icon file of opaque one-colour pictures, in the order given, each a 32-bit bitmap with its mask.
std::string makeIcon(const std::vector<std::pair<int, QRgb>>& pictures) {
  std::vector<std::string> images;
  for (const auto& [side, colour] : pictures) {
    std::string image;
    put32(image, 40);
    put32(image, static_cast<std::uint32_t>(side));
    put32(image, static_cast<std::uint32_t>(2 * side));  // the colours and the mask below them
    put16(image, 1);
    put16(image, 32);
    // The fields written so far take 16 bytes; the other header fields stay zero.
    image.resize(40, '\0');
    for (int i = 0; i < side * side; ++i) {
      // The top byte is alpha; at 255 the pixel is opaque.
      put32(image, 0xFF000000u | (colour & 0xFFFFFF));
    }
    // The mask has one bit per pixel in rows padded to 4 bytes, and its zeros leave the picture
    // opaque. A side of 16 takes 4 x 16 = 64 bytes, a side of 48 takes 8 x 48 = 384.
    image.append(static_cast<std::size_t>((side + 31) / 32 * 4 * side), '\0');
    images.push_back(image);
  }
  std::string out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<std::uint32_t>(images.size()));
  // The first picture follows the 6-byte header and one 16-byte directory entry for each picture,
  // so with three pictures it starts at 54. Each entry then moves the offset on by its picture's
  // length.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // Width and height have one byte each in the directory.
    out.push_back(static_cast<char>(pictures[i].first));
    out.push_back(static_cast<char>(pictures[i].first));
    out.append(2, '\0');
    put16(out, 1);
    put16(out, 32);
    put32(out, static_cast<std::uint32_t>(images[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const std::string& image : images) out += image;
  return out;
}

}  // namespace

TEST(BmpReader, ReadsEveryAcceptedLayout) {
  struct Case {
    const char* name;
    BmpLayout layout;
  };
  // The palette is as large as the depth allows, and the index (3x + 5y) modulo its size differs
  // between neighbours, so swapped rows or columns show. At 4 bits pixel (4, 2) has 22 % 16 = 6.
  const auto indexed = [](int bits, std::uint32_t header, bool topDown = false) {
    BmpLayout layout;
    layout.bitsPerPixel = bits;
    layout.headerSize = header;
    layout.topDown = topDown;
    layout.palette = rampPalette(1 << bits);
    layout.value = [bits](int x, int y) { return static_cast<std::uint32_t>(x * 3 + y * 5) % (1u << bits); };
    return layout;
  };
  // Leaves the palette empty, which is how the comparison further down knows that the stored
  // values are colours and not indices.
  const auto direct = [](int bits, std::uint32_t header, std::optional<std::array<std::uint32_t, 3>> fields,
                         std::function<std::uint32_t(int, int)> value, bool topDown = false) {
    BmpLayout layout;
    layout.bitsPerPixel = bits;
    layout.headerSize = header;
    layout.bitfields = fields;
    layout.value = std::move(value);
    layout.topDown = topDown;
    return layout;
  };
  std::vector<Case> cases{
      {"1 bit", indexed(1, 40)},
      {"1 bit, core header", indexed(1, 12)},
      {"4 bits", indexed(4, 40)},
      {"4 bits, top-down", indexed(4, 40, true)},
      {"8 bits", indexed(8, 40)},
      {"8 bits, core header", indexed(8, 12)},
      {"8 bits, V5 header, top-down", indexed(8, 124, true)},
      {"16 bits 5-5-5", direct(16, 40, std::nullopt, packedPrimary(kMasks555))},
      {"16 bits 5-6-5 bitfields", direct(16, 40, kMasks565, packedPrimary(kMasks565))},
      {"16 bits 5-6-5 in a V4 header", direct(16, 108, kMasks565, packedPrimary(kMasks565))},
      {"24 bits", direct(24, 40, std::nullopt, patternValue)},
      {"24 bits, top-down", direct(24, 40, std::nullopt, patternValue, true)},
      {"24 bits, core header", direct(24, 12, std::nullopt, patternValue)},
      {"24 bits, V4 header", direct(24, 108, std::nullopt, patternValue)},
      {"32 bits, the fourth byte ignored", direct(32, 40, std::nullopt, packedPrimary(kMasks888, 0x5A000000))},
      {"32 bits, reversed bitfields in a V5 header",
       direct(32, 124, std::array<std::uint32_t, 3>{0xFF, 0xFF00, 0xFF0000}, packedPrimary({0xFF, 0xFF00, 0xFF0000}))},
      {"32 bits, 10-bit bitfields", direct(32, 40, std::array<std::uint32_t, 3>{0x3FF00000, 0xFFC00, 0x3FF},
                                           packedPrimary({0x3FF00000, 0xFFC00, 0x3FF}))},
  };
  for (Case& c : cases) {
    // All cases share one test, so the trace adds the name of the current one to a failure.
    SCOPED_TRACE(c.name);
    // An odd width needs padding at every depth but 32 bits.
    c.layout.width = 5;
    c.layout.height = 3;
    const BmpPicture picture = decodeBmp(makeBmp(c.layout));
    ASSERT_EQ(picture.image.size(), QSize(5, 3));
    // The depth alone decides. The 1-bit cases use two colours of the ramp palette, neither of
    // them black or white, and still count as monochrome.
    EXPECT_EQ(picture.monochrome, c.layout.bitsPerPixel == 1);
    const BmpLayout& layout = c.layout;
    // Mirrors how the cases were filled: palette entries for indices, the pattern for 24 bits, and
    // the eight primary colours for packed pixels. The pattern would lose its low bits in channels
    // of 5 or 6 bits.
    const auto expected = [&layout](int x, int y) -> QRgb {
      if (!layout.palette.empty()) return layout.palette[layout.value(x, y)];
      if (layout.bitsPerPixel == 24) return patternColour(x, y);
      return primary(x, y);
    };
    EXPECT_EQ(pixelsDiffer(picture.image, expected), "");
  }
}

TEST(BmpReader, ToleratesShortPalettesAndAMissingLastPadding) {
  // Two palette entries for 8 bits: the indices beyond them show black.
  BmpLayout layout;
  layout.width = 3;
  layout.height = 2;
  layout.bitsPerPixel = 8;
  layout.palette = {qRgb(10, 20, 30), qRgb(40, 50, 60)};
  // The three columns hold the indices 0, 2 and 4, and the palette has only 0 and 1. The first
  // column therefore keeps its colour and the other two turn black.
  layout.value = [](int x, int) { return static_cast<std::uint32_t>(x) * 2; };
  std::string bytes = makeBmp(layout);
  // The first row in the file is the bottom one; the last has 3 bytes of pixels and 1 of padding.
  bytes.pop_back();
  // The size in the file header still counts the byte cut off above, so the reader must not insist
  // on it.
  const QImage image = decodeBmp(bytes).image;
  EXPECT_EQ(pixelsDiffer(image, [](int x, int) { return x == 0 ? qRgb(10, 20, 30) : qRgb(0, 0, 0); }), "");
}

TEST(BmpReader, RefusesWhatItCannotRead) {
  const std::string valid = makeBmp(patternBmp(4, 4));
  // Overwrites one little-endian field of the valid file, so that a case breaks a single thing.
  // The offsets used are 10 for the pixel offset, 14 for the header size, 18 and 22 for width and
  // height, 26 for the planes, 28 for the depth and 30 for the compression.
  const auto patched = [&valid](std::size_t at, std::uint32_t value, int width = 4) {
    std::string bytes = valid;
    std::string field;
    if (width == 2)
      put16(field, value);
    else
      put32(field, value);
    bytes.replace(at, field.size(), field);
    return bytes;
  };
  // The fields are well formed, but the pixels they announce would take 300000 x 100000 bytes,
  // about 30 GB. The refusal has to come from comparing this with the 100 bytes present.
  std::string hostileHeader = "BM";
  put32(hostileHeader, 100);
  put32(hostileHeader, 0);
  put32(hostileHeader, 54);
  put32(hostileHeader, 40);
  put32(hostileHeader, 100000);
  put32(hostileHeader, 100000);
  put16(hostileHeader, 1);
  put16(hostileHeader, 24);
  hostileHeader.resize(100, '\0');

  // Blank one-bit pictures of any size, their bytes all there: only the size limits refuse them.
  const auto blankMono = [](std::uint32_t width, std::uint32_t height) {
    BmpLayout layout;
    layout.bitsPerPixel = 1;
    layout.palette = kBlackWhite;
    layout.value = [](int, int) { return 0u; };
    // Keeps the two headers and the two palette entries of a one-pixel picture, 62 bytes, and
    // drops its row. New sizes and enough zero bytes follow.
    std::string bytes = makeBmp(layout).substr(0, 14 + 40 + 8);
    std::string size;
    put32(size, width);
    put32(size, height);
    bytes.replace(18, 8, size);
    // A width of 70000 needs 2188 units of 4 bytes, or 8752 bytes for its row; 60000 x 1200 needs
    // 7500 x 1200 bytes, 9 million in all.
    bytes.resize(bytes.size() + (width + 31) / 32 * 4 * height, '\0');
    return bytes;
  };
  BmpLayout eightBits;
  eightBits.width = 4;
  eightBits.height = 4;
  eightBits.bitsPerPixel = 8;
  // The full palette takes 1024 bytes, of which the case below keeps only 100.
  eightBits.palette = rampPalette(256);
  eightBits.value = [](int, int) { return 0u; };
  BmpLayout nonContiguous;
  nonContiguous.bitsPerPixel = 16;
  // In 0x7C01 bit 0 stands apart from bits 10 to 14. The blue mask leaves bit 0 out, so the masks
  // do not overlap and the gap is the only thing wrong.
  nonContiguous.bitfields = std::array<std::uint32_t, 3>{0x7C01, 0x03E0, 0x001E};
  nonContiguous.value = [](int, int) { return 0u; };

  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  const char* invalid = "Bitmap ist ungültig";
  // The file header marks the border between the two messages: fewer than 14 bytes are a read
  // error, anything longer that makes no sense is an invalid bitmap. A negative width is refused,
  // whereas a negative height only means top-down.
  const std::vector<Case> cases{
      {"nothing", "", "Stream-Lesefehler"},
      {"13 bytes", valid.substr(0, 13), "Stream-Lesefehler"},
      {"a file header alone", valid.substr(0, 14), invalid},
      {"text", "Dies ist kein Bild, sondern nur ein Text.", invalid},
      {"another signature", "BA" + valid.substr(2), invalid},
      {"an OS/2 2.x header", patched(14, 64), invalid},
      {"a header longer than the file", patched(14, 124), invalid},
      {"100000 x 100000 in 100 bytes", hostileHeader, invalid},
      {"zero width", patched(18, 0), invalid},
      {"negative width", patched(18, 0xFFFFFFFC), invalid},
      {"zero height", patched(22, 0), invalid},
      {"the most negative height", patched(22, 0x80000000), invalid},
      {"two planes", patched(26, 2, 2), invalid},
      {"2 bits per pixel", patched(28, 2, 2), invalid},
      {"64 bits per pixel", patched(28, 64, 2), invalid},
      {"run-length compression", patched(30, 1), invalid},
      {"JPEG compression", patched(30, 4), invalid},
      {"bitfields for 24 bits", patched(30, 3), invalid},
      {"a pixel offset past the end", patched(10, 0xFFFFFFF0), invalid},
      {"a pixel offset inside the header", patched(10, 20), invalid},
      {"a missing row", valid.substr(0, valid.size() - 16), invalid},
      {"a palette past the end", makeBmp(eightBits).substr(0, 14 + 40 + 100), invalid},
      {"70000 pixels wide", blankMono(70000, 1), invalid},
      {"72 million pixels", blankMono(60000, 1200), invalid},
      {"a mask with a gap", makeBmp(nonContiguous), invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failureOf([&] { decodeBmp(c.bytes); }), message(c.message));
  }
}

// A run-length-compressed BMP of 5 x 2 pixels with a ramp palette (16 or 256 colours) and `data`
// as its pixels.
std::string runLengthBmp(std::uint32_t compression, int bitsPerPixel, const std::string& data, bool topDown = false) {
  BmpLayout layout;
  layout.width = 5;
  layout.height = 2;
  layout.bitsPerPixel = bitsPerPixel;
  layout.topDown = topDown;
  layout.palette = rampPalette(1 << bitsPerPixel);
  layout.value = [](int, int) { return 0u; };
  // Keeps the headers and the palette, 118 bytes for 16 colours, and drops the plain rows that
  // makeBmp wrote. The size in the file header is left as it was and does not follow the
  // run-length data.
  std::string bytes = makeBmp(layout).substr(0, 14 + 40 + 4 * layout.palette.size());
  std::string field;
  put32(field, compression);
  // The compression field lies at offset 30, and makeBmp has left a 0 there.
  bytes.replace(30, 4, field);
  return bytes + data;
}

// Bytes written as two hex digits each, blanks between them.
std::string fromHex(std::string_view hex) {
  std::string bytes;
  // Steps over two digits and a blank. The condition still admits the last pair, which has no
  // blank behind it, and an empty string gives no bytes.
  for (std::size_t at = 0; at + 1 < hex.size(); at += 3) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
  }
  return bytes;
}

// The palette indices of a picture, as hex digits in rows from the top, "/" between the rows.
std::string indexRows(const QImage& image) {
  std::string rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      char hex[4];
      // pixelIndex works only on images with a colour table, so the reader has to hand back an
      // indexed picture for these cases.
      std::snprintf(hex, sizeof hex, "%02x", image.pixelIndex(x, y));
      rows += std::string(rows.empty() ? "" : x == 0 ? " / " : " ") + hex;
    }
  }
  return rows;
}

TEST(BmpReader, ReadsRunLengthCompressedPixels) {
  constexpr std::uint32_t kRle8 = 1;
  constexpr std::uint32_t kRle4 = 2;
  struct Case {
    const char* name;
    std::uint32_t compression;
    int bitsPerPixel;
    const char* data;
    const char* rows;  // empty: the file is invalid
    // The default lets the other cases leave the field out; only the last one asks for top-down,
    // which run-length files may not use.
    bool topDown = false;
  };
  // A pair is a count and a value; after a count of 0, 00 ends the line, 01 ends the bitmap, 02
  // moves by the next two bytes, and 03 or more announces that many literal pixels. Lines run from
  // the bottom: "03 12 02 05 00 00" fills the lower row with 12 12 12 05 05. In the move case one
  // pixel leaves x at 1, and moving 2 right and 1 up puts both 06 pixels at x = 3 and 4 of the
  // upper row.
  const std::vector<Case> cases{
      {"RLE8: runs, line ends, end of bitmap", kRle8, 8, "03 12 02 05 00 00 05 07 00 01",
       "07 07 07 07 07 / 12 12 12 05 05"},
      {"RLE8: an odd absolute run padded to 16 bits, the rest skipped", kRle8, 8, "00 03 21 22 23 00 02 09 00 01",
       "00 00 00 00 00 / 21 22 23 09 09"},
      {"RLE8: a move skips pixels", kRle8, 8, "01 04 00 02 02 01 02 06 00 01", "00 00 00 06 06 / 04 00 00 00 00"},
      {"RLE8: the last line's end without an end of bitmap", kRle8, 8, "05 01 00 00 05 02 00 00",
       "02 02 02 02 02 / 01 01 01 01 01"},
      {"RLE8: pixels past the row's end dropped, as writers encode the row padding", kRle8, 8,
       "06 01 00 00 00 07 21 22 23 24 25 26 27 00 00 01", "21 22 23 24 25 / 01 01 01 01 01"},
      {"RLE4: runs alternate the two halves of a byte", kRle4, 4, "05 12 00 00 04 3c 00 01",
       "03 0c 03 0c 00 / 01 02 01 02 01"},
      {"RLE4: absolute runs padded to 16 bits", kRle4, 4, "00 03 ab c0 02 77 00 00 00 05 12 34 50 00 00 01",
       "01 02 03 04 05 / 0a 0b 0c 07 07"},
      {"RLE4: pixels past the row's end dropped", kRle4, 4, "08 12 00 00 00 07 34 56 78 00 00 01",
       "03 04 05 06 07 / 01 02 01 02 01"},
      {"RLE8: an absolute run past the data's end", kRle8, 8, "00 05 01 02", ""},
      {"RLE8: a move past the right edge", kRle8, 8, "00 02 06 00 00 01", ""},
      {"RLE8: a move past the top", kRle8, 8, "00 02 00 03 00 01", ""},
      {"RLE8: a move cut off", kRle8, 8, "00 02 01", ""},
      {"RLE8: a line end past the last row", kRle8, 8, "00 00 00 00 00 00", ""},
      {"RLE8: pixels above the top row", kRle8, 8, "00 00 00 00 01 07 00 01", ""},
      {"RLE8: the data ending inside the picture", kRle8, 8, "05 01", ""},
      {"RLE8: no data at all", kRle8, 8, "", ""},
      {"RLE4: an absolute run past the data's end", kRle4, 4, "00 05 12 34", ""},
      {"RLE8 at 4 bits per pixel", kRle8, 4, "05 01 00 01", ""},
      {"RLE4 at 8 bits per pixel", kRle4, 8, "05 01 00 01", ""},
      {"RLE8 stored top-down", kRle8, 8, "05 01 00 01", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = runLengthBmp(c.compression, c.bitsPerPixel, fromHex(c.data), c.topDown);
    // Looks at the characters; comparing the pointer itself with "" would compare addresses.
    if (std::string_view(c.rows).empty()) {
      EXPECT_EQ(failureOf([&] { decodeBmp(bytes); }), message("Bitmap ist ungültig"));
    } else {
      EXPECT_EQ(indexRows(decodeBmp(bytes).image), c.rows);
    }
  }
}

TEST(BmpReader, ReadsARunLengthFileAsAPaintProgramWritesIt) {
  // One 13 x 6 picture of five colours, written by ImageMagick uncompressed and as RLE8.
  const QImage plain = loadPictureFile(PINWERK_TEST_DATA "/runs_24bit.bmp");
  const QImage compressed = loadPictureFile(PINWERK_TEST_DATA "/runs_rle8.bmp");
  ASSERT_EQ(compressed.size(), QSize(13, 6));
  // The uncompressed twin supplies the expected pixels, so both readers must agree without a table
  // of colours here.
  EXPECT_EQ(pixelsDiffer(compressed, [&plain](int x, int y) { return plain.pixel(x, y); }), "");
}

TEST(BmpWriter, WritesTheDefaultSymbolsLayoutAndReadsBack) {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) image.setPixel(x, y, patternColour(x, y));
  }
  const std::string file = encodeBmp24(image);
  // 54 bytes of headers and 16 rows of 48 bytes; 48 is a multiple of 4, so no padding is added.
  ASSERT_EQ(file.size(), 822u);
  // Written out field by field because makeBmp puts other values into the image size and
  // resolution fields.
  const std::string header = [] {
    std::string h = "BM";
    put32(h, 822);
    put32(h, 0);
    put32(h, 54);
    put32(h, 40);
    put32(h, 16);
    put32(h, 16);
    put16(h, 1);
    put16(h, 24);
    put32(h, 0);
    put32(h, 768);
    put32(h, 3780);
    put32(h, 3780);
    put32(h, 0);
    put32(h, 0);
    return h;
  }();
  EXPECT_EQ(file.substr(0, 54), header);
  // Bottom-up: the file's first pixel is the picture's lower left one, stored blue, green, red.
  const QRgb lowerLeft = patternColour(0, 15);
  EXPECT_EQ(file.substr(54, 3), std::string({static_cast<char>(qBlue(lowerLeft)), static_cast<char>(qGreen(lowerLeft)),
                                             static_cast<char>(qRed(lowerLeft))}));
  EXPECT_EQ(pixelsDiffer(decodeBmp(file).image, patternColour), "");
}

TEST(BmpWriter, PadsOddRowsAndDropsAlpha) {
  QImage image(5, 3, QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y) {
    // The alpha of 17 would darken or lighten the colours if the writer blended them. The expected
    // pixels are the same channels unchanged, so alpha must simply be dropped.
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgba(qRed(patternColour(x, y)), y, 9, 17));
  }
  const std::string file = encodeBmp24(image);
  // Five pixels take 15 bytes, padded to 16 in each of the three rows.
  EXPECT_EQ(file.size(), 54u + 3 * 16);
  EXPECT_EQ(pixelsDiffer(decodeBmp(file).image, [](int x, int y) { return qRgb(qRed(patternColour(x, y)), y, 9); }),
            "");
}

TEST(BmpWriter, WritesTheDefaultSymbolBackByteForByte) {
  const BmpPicture picture = decodeBmp(defaultSymbolFile());
  EXPECT_EQ(picture.image.size(), QSize(16, 16));
  // Equal bytes also pin the header: the fields that decodeBmp does not hand back have to be the
  // ones encodeBmp24 writes.
  EXPECT_EQ(encodeBmp24(picture.image), defaultSymbolFile());
}

TEST(SymbolScaling, MonochromeMergesBlackOnWhite) {
  struct Case {
    const char* name;
    int width;
    int height;
    std::vector<QRgb> palette;
    // White is taken to be 1 - blackIndex, so the palette must have exactly two entries.
    std::uint32_t blackIndex;
    std::function<bool(int, int)> black;          // in the source
    std::function<bool(int, int)> expectedBlack;  // in the symbol
  };
  // In the 48 x 8 case three columns merge into one, so source column 47 lands in 47 / 3 = 15. The
  // rows double, so source row 3 appears as rows 6 and 7.
  const std::vector<Case> cases{
      // One black pixel among four merged ones blackens the whole target pixel.
      {"32 x 32, one black pixel per 2 x 2 block", 32, 32, kBlackWhite, 0,
       [](int x, int y) { return x % 2 == 1 && y % 2 == 1; }, [](int, int) { return true; }},
      {"32 x 32, black index 1 in a reversed palette",
       32,
       32,
       {qRgb(255, 255, 255), qRgb(0, 0, 0)},
       1,
       [](int x, int y) { return x == 31 && y == 31; },
       [](int x, int y) { return x == 15 && y == 15; }},
      // Only columns merge; rows are picked, so a black pixel in a dropped row would not count.
      {"48 x 8: columns merge, rows repeat", 48, 8, kBlackWhite, 0, [](int x, int y) { return x == 47 && y == 3; },
       [](int x, int y) { return x == 15 && y / 2 == 3; }},
      {"8 x 8 doubles", 8, 8, kBlackWhite, 0, [](int x, int y) { return (x + y) % 3 == 0; },
       [](int x, int y) { return (x / 2 + y / 2) % 3 == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpLayout layout;
    layout.width = c.width;
    layout.height = c.height;
    layout.bitsPerPixel = 1;
    layout.palette = c.palette;
    layout.value = [&c](int x, int y) { return c.black(x, y) ? c.blackIndex : 1 - c.blackIndex; };
    // The picture goes through the reader because scaleToSymbol receives only the image and not
    // the monochrome flag; the one-bit format has to travel in the image itself.
    const BmpPicture picture = decodeBmp(makeBmp(layout));
    ASSERT_TRUE(picture.monochrome);
    const QImage symbol = scaleToSymbol(picture.image);
    ASSERT_EQ(symbol.size(), QSize(16, 16));
    EXPECT_EQ(pixelsDiffer(symbol,
                           [&c](int x, int y) { return c.expectedBlack(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }),
              "");
  }
}

// Files chosen as a symbol, loaded by their extension and stretched as the symbol click does it.
class SymbolPictureFiles : public ::testing::Test {
 protected:
  // Belongs to the fixture object, so each test starts with a folder of its own.
  TempFolder folder;
};

TEST_F(SymbolPictureFiles, LoadAndStretchEachKind) {
  const auto encoded = [](const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // An expectation because an assertion returns without a value, which a lambda returning a
    // string does not allow. The quality of 100 keeps the JPEG loss small enough for the tolerance
    // of 4.
    EXPECT_TRUE(image.save(&buffer, format, 100));
    return data.toStdString();
  };
  // One flat colour, so neither the compression nor the stretch from an uneven size can shift it
  // much.
  QImage solid(24, 20, QImage::Format_RGB32);
  solid.fill(qRgb(200, 40, 60));
  QImage halfTransparent(32, 32, QImage::Format_ARGB32);
  halfTransparent.fill(Qt::transparent);
  for (int y = 0; y < 32; ++y) {
    // Only the left 16 of 32 columns are opaque. Halved to the symbol's width, columns 0 to 7 are
    // blue and the rest must come out white.
    for (int x = 0; x < 16; ++x) halfTransparent.setPixel(x, y, qRgb(0, 0, 255));
  }
  // A real JPEG whose frame header claims a picture far beyond any symbol's source.
  std::string hugeJpeg = encoded(solid, "JPEG");
  // FF C0 opens the frame header of a baseline JPEG. Height and width follow 5 bytes on, behind
  // the marker, the length and the precision, as two big-endian bytes each; EA 60 is 60000.
  const auto frame = hugeJpeg.find("\xFF\xC0");
  EXPECT_NE(frame, std::string::npos);
  hugeJpeg.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
  BmpLayout mono;
  mono.width = 32;
  mono.height = 32;
  mono.bitsPerPixel = 1;
  mono.palette = kBlackWhite;
  // A single black pixel at (5, 9); halving puts it at (2, 4), where it must outweigh its three
  // white neighbours.
  mono.value = [](int x, int y) { return x == 5 && y == 9 ? 0u : 1u; };

  struct Case {
    const char* name;
    std::string fileName;
    std::optional<std::string> bytes;  // none: no such file
    std::function<QRgb(int, int)> expected;
    int tolerance = 0;
    // Null means that the picture must load and match the expected pixels. Otherwise loading must
    // fail with this text, and the expected function stays empty.
    const char* message = nullptr;
  };
  // The extension is judged before the file is touched: the missing fehlt.gif is reported for its
  // extension. For 100 x 50 the last target pixel takes column 15 * 100 / 16 = 93 and row 15 * 50
  // / 16 = 46. In mehrere.ico the 16 x 16 picture stands second of three, so taking the first or
  // the largest would both fail.
  const std::vector<Case> cases{
      {"32 x 32 keeps every other row and column", "gross.bmp", makeBmp(patternBmp(32, 32)),
       [](int x, int y) { return patternColour(2 * x, 2 * y); }},
      {"8 x 8 doubles every pixel", "klein.bmp", makeBmp(patternBmp(8, 8)),
       [](int x, int y) { return patternColour(x / 2, y / 2); }},
      {"100 x 50 loses its proportions", "breit.bmp", makeBmp(patternBmp(100, 50)),
       [](int x, int y) { return patternColour(x * 100 / 16, y * 50 / 16); }},
      {"16 x 16 pixel for pixel", "genau.bmp", makeBmp(patternBmp(16, 16)), patternColour},
      {"an upper-case extension", "BILD.BMP", makeBmp(patternBmp(16, 16)), patternColour},
      {"a mixed-case extension", "Bild.Bmp", makeBmp(patternBmp(16, 16)), patternColour},
      {"a one-bit bitmap: black wins", "strich.bmp", makeBmp(mono),
       [](int x, int y) { return x == 2 && y == 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }},
      {"a JPEG picture", "foto.jpg", encoded(solid, "JPEG"), [](int, int) { return qRgb(200, 40, 60); }, 4},
      {"a JPEG picture, long extension", "foto.JPEG", encoded(solid, "JPEG"),
       [](int, int) { return qRgb(200, 40, 60); }, 4},
      {"an icon, transparent parts white", "symbol.ico", encoded(halfTransparent, "ICO"),
       [](int x, int) { return x < 8 ? qRgb(0, 0, 255) : qRgb(255, 255, 255); }},
      {"an icon's 16 x 16 picture is preferred", "mehrere.ico",
       makeIcon({{32, qRgb(255, 0, 0)}, {16, qRgb(0, 0, 255)}, {48, qRgb(0, 255, 0)}}),
       [](int, int) { return qRgb(0, 0, 255); }},
      {"else an icon's largest picture", "gross.ico", makeIcon({{32, qRgb(255, 0, 0)}, {48, qRgb(0, 255, 0)}}),
       [](int, int) { return qRgb(0, 255, 0); }},
      {"no extension", "bild", makeBmp(patternBmp(16, 16)), {}, 0, "Unbekannte Bilddateierweiterung (.)"},
      {"a dot in the folder only",
       "ordner.neu/bild",
       makeBmp(patternBmp(16, 16)),
       {},
       0,
       "Unbekannte Bilddateierweiterung (.)"},
      {"a metafile", "plan.WMF", "\xD7\xCD\xC6\x9A", {}, 0, "Unbekannte Bilddateierweiterung (.WMF)"},
      {"an enhanced metafile", "plan.emf", "EMF", {}, 0, "Unbekannte Bilddateierweiterung (.emf)"},
      {"a kind not offered", "bild.png", encoded(solid, "PNG"), {}, 0, "Unbekannte Bilddateierweiterung (.png)"},
      {"an unknown extension, missing file",
       "fehlt.gif",
       std::nullopt,
       {},
       0,
       "Unbekannte Bilddateierweiterung (.gif)"},
      {"a text file named .bmp", "text.bmp", "Nur ein Text, kein Bild.\r\n", {}, 0, "Bitmap ist ungültig"},
      {"shorter than the file header", "kurz.bmp", "BM\x36\x03", {}, 0, "Stream-Lesefehler"},
      {"an empty .bmp", "leer.bmp", "", {}, 0, "Stream-Lesefehler"},
      {"a text file named .jpg", "text.jpg", "Nur ein Text.", {}, 0, "JPEG-Fehler #53"},
      {"an empty .jpg", "leer.jpg", "", {}, 0, "JPEG-Fehler #42"},
      {"a broken JPEG", "kaputt.jpeg", "\xFF\xD8\xFF\xE0 kaputt", {}, 0, "JPEG-Fehler #43"},
      {"a JPEG claiming 60000 x 60000 pixels", "riesig.jpg", hugeJpeg, {}, 0, "JPEG-Fehler #41"},
      {"a bitmap named .jpg", "falsch.jpg", makeBmp(patternBmp(4, 4)), {}, 0, "JPEG-Fehler #53"},
      {"a text file named .ico", "text.ico", "Nur ein Text.", {}, 0, "Ungültiges Symbol"},
      {"a JPEG picture named .ico", "foto.ico", encoded(solid, "JPEG"), {}, 0, "Ungültiges Symbol"},
      {"an icon header without pictures", "leer.ico", std::string("\0\0\1\0\0\0", 6), {}, 0, "Ungültiges Symbol"},
  };
  // Has to exist before the loop writes a file into it. Its dot must not be mistaken for the start
  // of an extension.
  std::filesystem::create_directory(folder.path() / "ordner.neu");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bytes) folder.write(c.fileName, *c.bytes);
    const std::string fileName = folder.file(c.fileName);
    if (c.message != nullptr) {
      EXPECT_EQ(failureOf([&] { loadPictureFile(fileName); }), message(c.message));
      // The pixel check must not be reached here, because the expected function of a failing case
      // is empty and would throw.
      continue;
    }
    const QImage symbol = scaleToSymbol(loadPictureFile(fileName));
    ASSERT_EQ(symbol.size(), QSize(16, 16));
    EXPECT_EQ(pixelsDiffer(symbol, c.expected, c.tolerance), "");
  }
}

TEST_F(SymbolPictureFiles, FilesThatCannotBeOpenedNameTheFileAsPassed) {
  // A name with umlauts: the file system spells it in UTF-8, the message in Windows-1252.
  const std::string missing = folder.file(message("Grüße.bmp"));
  // A folder with a bitmap's name exists but cannot be read as a file, and it must give the same
  // message as a missing one.
  std::filesystem::create_directory(folder.path() / "ordner.bmp");
  const std::string directory = folder.file("ordner.bmp");
  for (const std::string& name : {missing, directory}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureOf([&] { loadPictureFile(fileSystemPath(name)); }),
              fillMessage(de("Datei %s kann nicht geöffnet werden"), name));
  }
  folder.write(message("Grüße.bmp"), makeBmp(patternBmp(2, 2)));
  // The same name now loads, which shows that the failure above came from the missing file and not
  // from a wrongly converted name.
  EXPECT_EQ(loadPictureFile(fileSystemPath(missing)).size(), QSize(2, 2));
}

TEST_F(SymbolPictureFiles, AHugeFileIsRefusedBeforeItIsRead) {
  const std::string name = folder.file("riesig.bmp");
  {
    std::ofstream out(fileSystemPath(name), std::ios::binary);
    // The file begins as a valid bitmap, so after it has grown to 65 MB only its size can be the
    // reason for the refusal. The braces close the stream first, so that the bytes are written
    // before the size is changed.
    out << makeBmp(patternBmp(4, 4));
  }
  // A sparse file: large on paper, nothing on the disk.
  std::filesystem::resize_file(fileSystemPath(name), std::uintmax_t{65} << 20);
  // The message is the one for a file that cannot be opened, not the one for an invalid bitmap, so
  // the size is judged before the content.
  EXPECT_EQ(failureOf([&] { loadPictureFile(name); }), fillMessage(de("Datei %s kann nicht geöffnet werden"), name));
}
