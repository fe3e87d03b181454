// Reading and writing BMP files by hand, every size checked against the bytes before it is trusted.
#include "symbol/bmp_file.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "shell/failure.h"
#include "text/windows1252.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kPixelsPerMetre = 3780;

// A symbol picker has no use for larger pictures, and these bounds keep the decoded image's memory
// within a small multiple of the file's size whatever a header claims.
constexpr std::int64_t kMaxSide = 1 << 16;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

[[noreturn]] void invalid() { throw Failure(windows1252::literal("Bitmap ist ungültig")); }

std::uint32_t u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t u32(std::string_view bytes, std::size_t at) { return u16(bytes, at) | u16(bytes, at + 2) << 16; }

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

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

void putU16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void putU32(std::string& out, std::uint32_t value) {
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

}  // namespace

BmpPicture decodeBmp(std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize) throw Failure("Stream-Lesefehler");
  if (bytes[0] != 'B' || bytes[1] != 'M') invalid();
  const std::uint64_t pixelOffset = u32(bytes, 10);
  if (bytes.size() < kFileHeaderSize + 4) invalid();
  const std::uint32_t headerSize = u32(bytes, kFileHeaderSize);
  // The core header, the info header, the two Adobe extensions of it, and the V4 and V5 headers.
  if (headerSize != kCoreHeaderSize && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124) {
    invalid();
  }
  if (bytes.size() < kFileHeaderSize + headerSize) invalid();

  const std::size_t h = kFileHeaderSize;
  const bool core = headerSize == kCoreHeaderSize;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t coloursUsed = 0;
  bool topDown = false;
  if (core) {
    width = u16(bytes, h + 4);
    height = u16(bytes, h + 6);
    planes = u16(bytes, h + 8);
    bitsPerPixel = u16(bytes, h + 10);
  } else {
    width = static_cast<std::int32_t>(u32(bytes, h + 4));
    height = static_cast<std::int32_t>(u32(bytes, h + 8));
    planes = u16(bytes, h + 12);
    bitsPerPixel = u16(bytes, h + 14);
    compression = u32(bytes, h + 16);
    coloursUsed = u32(bytes, h + 32);
    if (height < 0) {
      topDown = true;
      height = -height;
    }
  }
  if (planes != 1) invalid();
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) invalid();
  switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 24:
      break;
    case 16:
    case 32:
      if (core) invalid();
      break;
    default:
      invalid();
  }
  if (compression != kBiRgb && !(compression == kBiBitfields && (bitsPerPixel == 16 || bitsPerPixel == 32))) {
    invalid();
  }

  // The info header keeps its masks behind it; the later headers hold them inside.
  std::size_t afterHeader = h + headerSize;
  std::uint32_t masks[3] = {};
  if (compression == kBiBitfields) {
    const std::size_t masksAt = h + kInfoHeaderSize;
    if (headerSize == kInfoHeaderSize) afterHeader += 12;
    if (bytes.size() < masksAt + 12) invalid();
    for (int i = 0; i < 3; ++i) masks[i] = u32(bytes, masksAt + 4 * static_cast<std::size_t>(i));
  } else if (bitsPerPixel == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000;
    masks[1] = 0x00FF00;
    masks[2] = 0x0000FF;
  }

  QList<QRgb> palette;
  if (bitsPerPixel <= 8) {
    const std::uint64_t fullCount = std::uint64_t{1} << bitsPerPixel;
    const std::uint64_t count = coloursUsed == 0 || coloursUsed > fullCount ? fullCount : coloursUsed;
    const std::size_t entrySize = core ? 3 : 4;
    if (bytes.size() - afterHeader < count * entrySize) invalid();
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::size_t at = afterHeader + i * entrySize;
      palette.push_back(qRgb(byteAt(bytes, at + 2), byteAt(bytes, at + 1), byteAt(bytes, at)));
    }
    // Indices past the file's palette show black.
    while (static_cast<std::uint64_t>(palette.size()) < fullCount) palette.push_back(qRgb(0, 0, 0));
  }

  const std::uint64_t rowBits = static_cast<std::uint64_t>(width) * bitsPerPixel;
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;
  const std::uint64_t rowBytes = (rowBits + 7) / 8;
  // The last row's padding may be missing: some writers leave it out.
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(height - 1) + rowBytes;
  if (pixelOffset < h + headerSize || pixelOffset > bytes.size() || bytes.size() - pixelOffset < needed) invalid();

  const int w = static_cast<int>(width);
  const int rows = static_cast<int>(height);
  QImage::Format format = QImage::Format_RGB32;
  if (bitsPerPixel == 1) format = QImage::Format_Mono;
  if (bitsPerPixel == 4 || bitsPerPixel == 8) format = QImage::Format_Indexed8;
  if (bitsPerPixel == 24) format = QImage::Format_RGB888;
  QImage image(w, rows, format);
  if (image.isNull()) invalid();
  if (!palette.isEmpty()) image.setColorTable(palette);

  const Channel red(masks[0]);
  const Channel green(masks[1]);
  const Channel blue(masks[2]);
  for (int y = 0; y < rows; ++y) {
    const int fileRow = topDown ? y : rows - 1 - y;
    const std::size_t rowAt = pixelOffset + stride * static_cast<std::uint64_t>(fileRow);
    const std::string_view src = bytes.substr(rowAt, rowBytes);
    uchar* line = image.scanLine(y);
    switch (bitsPerPixel) {
      case 1:
      case 8:
        std::memcpy(line, src.data(), src.size());
        break;
      case 4:
        for (int x = 0; x < w; ++x) {
          const std::uint8_t pair = byteAt(src, static_cast<std::size_t>(x / 2));
          line[x] = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
        }
        break;
      case 24:
        for (int x = 0; x < w; ++x) {
          const std::size_t at = 3 * static_cast<std::size_t>(x);
          line[3 * x] = byteAt(src, at + 2);
          line[3 * x + 1] = byteAt(src, at + 1);
          line[3 * x + 2] = byteAt(src, at);
        }
        break;
      default: {
        auto* out = reinterpret_cast<QRgb*>(line);
        for (int x = 0; x < w; ++x) {
          const std::uint32_t pixel = bitsPerPixel == 16 ? u16(src, 2 * static_cast<std::size_t>(x))
                                                         : u32(src, 4 * static_cast<std::size_t>(x));
          out[x] = qRgb(red.value(pixel), green.value(pixel), blue.value(pixel));
        }
      }
    }
  }
  return {std::move(image), bitsPerPixel == 1};
}

std::string encodeBmp24(const QImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t dataSize = stride * height;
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
