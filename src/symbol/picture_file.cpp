// SPDX-License-Identifier: GPL-3.0-or-later
// Loading picture files by kind: our BMP reader, Qt's JPEG reader kept on a short leash, our icon chooser.
#include "symbol/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdint>
#include <optional>

#include "symbol/bmp_file.h"
#include "symbol/icon_file.h"
#include "system/file_descriptor.h"
#include "text/failure.h"
#include "text/file_names.h"
#include "text/messages.h"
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

[[noreturn]] void cannotOpen(const std::filesystem::path& fileName) {
  throw Failure(fillMessage(messages::kCannotOpen, shownName(fileName)));
}

[[noreturn]] void jpegError(int number) { throw Failure(fillMessage(messages::kJpegError, std::to_string(number))); }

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

}  // namespace

std::string readPictureFile(const std::filesystem::path& fileName) {
  // Opened without waiting and checked once open, so that a pipe swapped in after the dialog cannot
  // hang the window: devices and pipes could be endless, folders hold no bytes.
  const FileDescriptor file(fileName, FileDescriptor::Access::ReadNoWait);
  if (!file.valid()) cannotOpen(fileName);
  const std::optional<std::uint64_t> size = file.regularFileSize();
  if (!size || *size > kMaxFileSize) cannotOpen(fileName);
  std::string bytes(static_cast<std::size_t>(*size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const std::optional<std::size_t> n = file.read(bytes.data() + got, bytes.size() - got);
    if (!n) throw Failure(messages::kReadError);
    if (*n == 0) break;
    got += *n;
  }
  // A file that shrank since its size was taken keeps what was there.
  bytes.resize(got);
  return bytes;
}

std::string pictureExtension(const std::filesystem::path& fileName) {
  const std::string ownName = fileName.filename().native();
  const auto dot = ownName.rfind('.');
  return dot == std::string::npos ? std::string() : shownName(ownName.substr(dot + 1));
}

QImage loadPictureFile(const std::filesystem::path& fileName) {
  const std::string extension = pictureExtension(fileName);
  const std::string kind = lowerCase(extension);
  if (kind != "bmp" && kind != "jpg" && kind != "jpeg" && kind != "ico") {
    throw Failure(fillMessage(messages::kUnknownPictureExtension, extension));
  }
  const std::string bytes = readPictureFile(fileName);
  if (kind == "bmp") return decodeBmp(bytes).image;
  if (kind == "ico") return onWhite(decodeIcon(bytes));
  return loadJpeg(bytes);
}
