// Loading picture files by kind: our BMP reader, and Qt's JPEG and icon readers kept on a short leash.
#include "symbol/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "shell/failure.h"
#include "symbol/bmp_file.h"
#include "symbol/symbol_scaling.h"
#include "text/file_names.h"
#include "text/windows1252.h"

namespace {

// A symbol is 16 x 16 pixels; no picture worth choosing for it comes near these bounds.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{64} << 20;
constexpr qint64 kMaxPixels = qint64{1} << 26;

// The JPEG library's message numbers that the platform puts into "JPEG-Fehler #%d".
constexpr int kJpegImageTooBig = 41;
constexpr int kJpegInputEmpty = 42;
constexpr int kJpegInputEof = 43;
constexpr int kJpegNoSoi = 53;

[[noreturn]] void cannotOpen(const std::string& fileName) {
  throw Failure(fillMessage("Datei %s kann nicht geöffnet werden", fileName));
}

[[noreturn]] void jpegError(int number) { throw Failure(fillMessage("JPEG-Fehler #%s", std::to_string(number))); }

[[noreturn]] void invalidIcon() { throw Failure(windows1252::literal("Ungültiges Symbol")); }

std::string lowerCase(std::string text) {
  for (char& c : text) c = windows1252::toLower(c);
  return text;
}

bool tooLarge(QSize size) { return qint64{size.width()} * size.height() > kMaxPixels; }

QImage loadJpeg(const std::string& bytes) {
  if (bytes.empty()) jpegError(kJpegInputEmpty);
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8) {
    jpegError(kJpegNoSoi);
  }
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "JPEG");
  reader.setAutoDetectImageFormat(false);
  if (tooLarge(reader.size())) jpegError(kJpegImageTooBig);
  QImage image = reader.read();
  if (image.isNull()) jpegError(kJpegInputEof);
  return image;
}

// The symbol file has no alpha; a symbol's ground is white.
QImage onWhite(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage flat(source.size(), QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const int alpha = qAlpha(in[x]);
      const auto blend = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha) + 127) / 255; };
      out[x] = qRgb(blend(qRed(in[x])), blend(qGreen(in[x])), blend(qBlue(in[x])));
    }
  }
  return flat;
}

// Of several pictures in one icon file the 16 x 16 one is made for the symbol; failing that, the
// largest gives the most to scale from.
QImage loadIcon(const std::string& bytes) {
  if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) invalidIcon();
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ICO");
  reader.setAutoDetectImageFormat(false);
  const int count = reader.imageCount();
  QImage best;
  for (int i = 0; i < count; ++i) {
    if (!reader.jumpToImage(i)) break;
    if (tooLarge(reader.size())) continue;
    QImage image = reader.read();
    if (image.isNull()) continue;
    const bool fits = image.width() == kSymbolSide && image.height() == kSymbolSide;
    const bool bestFits = best.width() == kSymbolSide && best.height() == kSymbolSide;
    if (best.isNull() || (fits && !bestFits) ||
        (fits == bestFits && qint64{image.width()} * image.height() > qint64{best.width()} * best.height())) {
      best = std::move(image);
    }
  }
  if (best.isNull()) invalidIcon();
  return onWhite(best);
}

}  // namespace

std::string readPictureFile(const std::string& fileName) {
  const std::filesystem::path path = fileSystemPath(fileName);
  std::error_code error;
  // Devices and pipes could be endless; folders hold no bytes.
  if (!std::filesystem::is_regular_file(path, error)) cannotOpen(fileName);
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileSize) cannotOpen(fileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) cannotOpen(fileName);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that shrank since its size was taken keeps what was there.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw Failure("Stream-Lesefehler");
  return bytes;
}

std::string pictureExtension(const std::string& fileName) {
  const auto slash = fileName.rfind('/');
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return fileName.substr(dot + 1);
}

QImage loadPictureFile(const std::string& fileName) {
  const std::string extension = pictureExtension(fileName);
  const std::string kind = lowerCase(extension);
  if (kind != "bmp" && kind != "jpg" && kind != "jpeg" && kind != "ico") {
    throw Failure(fillMessage("Unbekannte Bilddateierweiterung (.%s)", extension));
  }
  const std::string bytes = readPictureFile(fileName);
  if (kind == "bmp") return decodeBmp(bytes).image;
  if (kind == "ico") return loadIcon(bytes);
  return loadJpeg(bytes);
}
