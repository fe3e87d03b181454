// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing BMP files by hand, every size checked against the bytes before it is trusted.
#include "symbol/bmp_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>

#include "text/failure.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kPixelsPerMetre = 3780;

// A symbol picker has no use for larger pictures. For uncompressed files these bounds keep the
// decoded image's memory within a small multiple of the file's size whatever a header claims; a
// run-length-compressed file may claim them all in a few bytes.
constexpr std::int64_t kMaxSide = 1 << 16;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

[[noreturn]] void invalid() { throw Failure(messages::kInvalidBitmap); }

std::uint32_t u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t u32(std::string_view bytes, std::size_t at) { return u16(bytes, at) | u16(bytes, at + 2) << 16; }

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// What the file header and the bitmap header say, before any of it is trusted.
struct BmpHeader {
  std::uint64_t pixelOffset = 0;
  std::uint32_t size = 0;  // of the bitmap header, behind the file header
  bool core = false;       // the old 12-byte header: 16-bit sizes, no compression, 3-byte palette entries
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  std::uint32_t planes = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t coloursUsed = 0;

  std::size_t end() const { return kFileHeaderSize + size; }
  bool runLength() const { return compression == kBiRle8 || compression == kBiRle4; }
};

// The core header, the info header, the two Adobe extensions of it, and the V4 and V5 headers.
bool knownHeaderSize(std::uint32_t size) {
  return size == kCoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// The 12-byte core header: 16-bit sizes, always bottom-up, no compression.
void readCoreFields(std::string_view bytes, BmpHeader& header) {
  const std::size_t h = kFileHeaderSize;
  header.width = u16(bytes, h + 4);
  header.height = u16(bytes, h + 6);
  header.planes = u16(bytes, h + 8);
  header.bitsPerPixel = u16(bytes, h + 10);
}

// The info header's fields, which the later headers begin with; a negative height means top-down.
void readInfoFields(std::string_view bytes, BmpHeader& header) {
  const std::size_t h = kFileHeaderSize;
  header.width = static_cast<std::int32_t>(u32(bytes, h + 4));
  header.height = static_cast<std::int32_t>(u32(bytes, h + 8));
  header.planes = u16(bytes, h + 12);
  header.bitsPerPixel = u16(bytes, h + 14);
  header.compression = u32(bytes, h + 16);
  header.coloursUsed = u32(bytes, h + 32);
  if (header.height < 0) {
    header.topDown = true;
    header.height = -header.height;
  }
}

BmpHeader readHeader(std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize) throw Failure(messages::kReadError);
  if (bytes[0] != 'B' || bytes[1] != 'M') invalid();
  if (bytes.size() < kFileHeaderSize + 4) invalid();
  BmpHeader header;
  header.pixelOffset = u32(bytes, 10);
  header.size = u32(bytes, kFileHeaderSize);
  if (!knownHeaderSize(header.size) || bytes.size() < header.end()) invalid();
  header.core = header.size == kCoreHeaderSize;
  if (header.core) {
    readCoreFields(bytes, header);
  } else {
    readInfoFields(bytes, header);
  }
  return header;
}

void checkSize(const BmpHeader& header) {
  if (header.planes != 1) invalid();
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) invalid();
}

// Run-length compression goes with its own depth and is stored bottom-up only; bit fields describe
// 16- and 32-bit pixels, which the core header does not know.
void checkDepth(const BmpHeader& header) {
  const std::uint32_t bits = header.bitsPerPixel;
  const bool packed = bits == 16 || bits == 32;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && !packed) invalid();
  if (packed && header.core) invalid();
  switch (header.compression) {
    case kBiRgb:
      return;
    case kBiRle8:
    case kBiRle4:
      if (bits != (header.compression == kBiRle8 ? 8u : 4u) || header.topDown) invalid();
      return;
    case kBiBitfields:
      if (!packed) invalid();
      return;
    default:
      invalid();
  }
}

// The info header keeps bit fields behind it, the later headers hold them inside; the palette follows.
std::size_t paletteStart(const BmpHeader& header) {
  const bool masksBehind = header.compression == kBiBitfields && header.size == kInfoHeaderSize;
  return header.end() + (masksBehind ? 12 : 0);
}

// A palette of all 2, 16 or 256 colours; indices past the file's palette show black.
QList<QRgb> readPalette(std::string_view bytes, const BmpHeader& header) {
  const std::uint64_t fullCount = std::uint64_t{1} << header.bitsPerPixel;
  const std::uint64_t count =
      header.coloursUsed == 0 || header.coloursUsed > fullCount ? fullCount : header.coloursUsed;
  const std::size_t entrySize = header.core ? 3 : 4;
  const std::size_t start = paletteStart(header);
  if (bytes.size() - start < count * entrySize) invalid();
  QList<QRgb> palette;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t at = start + i * entrySize;
    palette.push_back(qRgb(byteAt(bytes, at + 2), byteAt(bytes, at + 1), byteAt(bytes, at)));
  }
  while (static_cast<std::uint64_t>(palette.size()) < fullCount) palette.push_back(qRgb(0, 0, 0));
  return palette;
}

// One colour channel of a 16- or 32-bit pixel, described by its mask.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  explicit Channel(std::uint32_t channelMask) : mask(channelMask) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask);
    // Only a run of adjacent bits describes a channel.
    if ((std::uint64_t{mask} >> shift) != (std::uint64_t{1} << bits) - 1) invalid();
  }

  std::uint8_t value(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
    const std::uint32_t max = (1u << bits) - 1;
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }
};

struct Masks {
  Channel red;
  Channel green;
  Channel blue;
};

// The file's bit fields, or the fixed layouts: 5-5-5 for 16 bits, 8-8-8 for 32.
Masks readMasks(std::string_view bytes, const BmpHeader& header) {
  if (header.compression == kBiBitfields) {
    const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
    if (bytes.size() < at + 12) invalid();
    return {Channel(u32(bytes, at)), Channel(u32(bytes, at + 4)), Channel(u32(bytes, at + 8))};
  }
  if (header.bitsPerPixel == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
  return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

// Turns one row of the file's pixels (its padding left out) into one scan line of the image.
using RowReader = std::function<void(std::string_view src, uchar* line)>;

void copyRow(std::string_view src, uchar* line) { std::memcpy(line, src.data(), src.size()); }

RowReader nibbleRows(int width) {
  return [width](std::string_view src, uchar* line) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t pair = byteAt(src, static_cast<std::size_t>(x / 2));
      line[x] = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
    }
  };
}

// Blue, green, red in the file; red, green, blue in the image.
RowReader bgrRows(int width) {
  return [width](std::string_view src, uchar* line) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 3 * static_cast<std::size_t>(x);
      line[3 * x] = byteAt(src, at + 2);
      line[3 * x + 1] = byteAt(src, at + 1);
      line[3 * x + 2] = byteAt(src, at);
    }
  };
}

RowReader packedRows(int width, std::uint32_t bitsPerPixel, Masks masks) {
  return [width, bitsPerPixel, masks](std::string_view src, uchar* line) {
    auto* out = reinterpret_cast<QRgb*>(line);
    for (int x = 0; x < width; ++x) {
      const auto at = static_cast<std::size_t>(x) * (bitsPerPixel / 8);
      const std::uint32_t pixel = bitsPerPixel == 16 ? u16(src, at) : u32(src, at);
      out[x] = qRgb(masks.red.value(pixel), masks.green.value(pixel), masks.blue.value(pixel));
    }
  };
}

RowReader rowReader(std::string_view bytes, const BmpHeader& header, int width) {
  switch (header.bitsPerPixel) {
    case 4:
      return nibbleRows(width);
    case 24:
      return bgrRows(width);
    case 16:
    case 32:
      return packedRows(width, header.bitsPerPixel, readMasks(bytes, header));
    default:
      return copyRow;
  }
}

// Rows padded to 4 bytes, bottom-up unless the height was negative.
void readRows(std::string_view bytes, const BmpHeader& header, QImage& image) {
  const std::uint64_t rowBits = static_cast<std::uint64_t>(header.width) * header.bitsPerPixel;
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;
  const std::uint64_t rowBytes = (rowBits + 7) / 8;
  // The last row's padding may be missing: some writers leave it out.
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(header.height - 1) + rowBytes;
  if (bytes.size() - header.pixelOffset < needed) invalid();

  const RowReader readRow = rowReader(bytes, header, image.width());
  const int rows = image.height();
  for (int y = 0; y < rows; ++y) {
    const int fileRow = header.topDown ? y : rows - 1 - y;
    const std::size_t rowAt = header.pixelOffset + stride * static_cast<std::uint64_t>(fileRow);
    readRow(bytes.substr(rowAt, rowBytes), image.scanLine(y));
  }
}

// Run-length-compressed pixels, 4 or 8 bits each, bottom-up. The data is a series of byte pairs: a
// count and the pixels to repeat, or 0 and an escape (end of line, end of bitmap, a move, or a
// count of pixels stored as they are, padded to 16 bits). Every write is checked against the image,
// and every read against the bytes: a run above the top row, a move out of the picture, or data
// that ends inside a run or before the picture does, makes the file invalid. Pixels past a row's
// end are dropped, since writers encode the row padding as pixels too; pixels the data skips keep
// index 0.
class RunLengthReader {
 public:
  RunLengthReader(std::string_view data, int bitsPerPixel, QImage& image)
      : data_(data), nibbles_(bitsPerPixel == 4), image_(image) {}

  void read() {
    while (true) {
      if (at_ == data_.size() && y_ == image_.height()) return;  // the last row ended, its end of bitmap left out
      const std::uint8_t count = next();
      const std::uint8_t value = next();
      if (count > 0) {
        repeat(count, value);
      } else if (value == kEndOfLine) {
        moveTo(0, y_ + 1);
      } else if (value == kEndOfBitmap) {
        return;
      } else if (value == kDelta) {
        const std::uint8_t dx = next();
        const std::uint8_t dy = next();
        moveTo(x_ + dx, y_ + dy);
      } else {
        copy(value);
      }
    }
  }

 private:
  static constexpr std::uint8_t kEndOfLine = 0;
  static constexpr std::uint8_t kEndOfBitmap = 1;
  static constexpr std::uint8_t kDelta = 2;

  std::uint8_t next() {
    if (at_ >= data_.size()) invalid();
    return byteAt(data_, at_++);
  }

  // Column `width` and row `height` are places to stand (a row just filled, all rows done), not to paint.
  void moveTo(int x, int y) {
    if (x > image_.width() || y > image_.height()) invalid();
    x_ = x;
    y_ = y;
  }

  // Where the next pixels go, and how many of `count` fit: pixels past the row's end are dropped
  // without a step each, so that runs into the padding cost nothing.
  uchar* place(int count, int& fitting) {
    if (y_ >= image_.height()) invalid();
    fitting = std::min(count, image_.width() - x_);
    return image_.scanLine(image_.height() - 1 - y_) + x_;
  }

  // Two pixels in a byte alternate, the high half first.
  std::uint8_t pixel(std::uint8_t byte, int i) const {
    if (!nibbles_) return byte;
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }

  void repeat(int count, std::uint8_t value) {
    int fitting = 0;
    uchar* line = place(count, fitting);
    for (int i = 0; i < fitting; ++i) line[i] = pixel(value, i);
    x_ += fitting;
  }

  void copy(int count) {
    const std::size_t bytes = nibbles_ ? (count + 1) / 2 : count;
    if (data_.size() - at_ < bytes + bytes % 2) invalid();
    int fitting = 0;
    uchar* line = place(count, fitting);
    for (int i = 0; i < fitting; ++i) line[i] = pixel(byteAt(data_, at_ + (nibbles_ ? i / 2 : i)), i);
    x_ += fitting;
    at_ += bytes + bytes % 2;
  }

  std::string_view data_;
  bool nibbles_;
  QImage& image_;
  std::size_t at_ = 0;
  int x_ = 0;
  int y_ = 0;
};

QImage::Format imageFormat(std::uint32_t bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
      return QImage::Format_Mono;
    case 4:
    case 8:
      return QImage::Format_Indexed8;
    case 24:
      return QImage::Format_RGB888;
    default:
      return QImage::Format_RGB32;
  }
}

void putU16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void putU32(std::string& out, std::uint32_t value) {
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

// The file header and the info header of an uncompressed 24-bit file, room reserved for its pixels.
std::string bmp24Headers(std::uint32_t width, std::uint32_t height, std::uint32_t dataSize) {
  const auto headersSize = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize);
  std::string out;
  out.reserve(headersSize + dataSize);
  out += "BM";
  putU32(out, headersSize + dataSize);
  putU32(out, 0);
  putU32(out, headersSize);
  putU32(out, kInfoHeaderSize);
  putU32(out, width);
  putU32(out, height);
  putU16(out, 1);
  putU16(out, 24);
  putU32(out, kBiRgb);
  putU32(out, dataSize);
  putU32(out, kPixelsPerMetre);
  putU32(out, kPixelsPerMetre);
  putU32(out, 0);
  putU32(out, 0);
  return out;
}

}  // namespace

BmpPicture decodeBmp(std::string_view bytes) {
  const BmpHeader header = readHeader(bytes);
  checkSize(header);
  checkDepth(header);
  QList<QRgb> palette;
  if (header.bitsPerPixel <= 8) palette = readPalette(bytes, header);
  if (header.pixelOffset < header.end() || header.pixelOffset > bytes.size()) invalid();

  QImage image(static_cast<int>(header.width), static_cast<int>(header.height), imageFormat(header.bitsPerPixel));
  if (image.isNull()) invalid();
  if (!palette.isEmpty()) image.setColorTable(palette);
  if (header.runLength()) {
    image.fill(0);
    RunLengthReader(bytes.substr(header.pixelOffset), static_cast<int>(header.bitsPerPixel), image).read();
  } else {
    readRows(bytes, header, image);
  }
  return {std::move(image), header.bitsPerPixel == 1};
}

std::string encodeBmp24(const QImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  std::string out = bmp24Headers(width, height, stride * height);
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = image.pixel(x, y);
      out.push_back(static_cast<char>(qBlue(colour)));
      out.push_back(static_cast<char>(qGreen(colour)));
      out.push_back(static_cast<char>(qRed(colour)));
    }
    out.append(stride - width * 3, '\0');
  }
  return out;
}
