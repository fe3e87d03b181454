// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an icon file's directory ourselves, so that Qt's reader sees only the one picture chosen.
#include "symbol/icon_file.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <optional>
#include <string>

#include "symbol/symbol_scaling.h"
#include "text/failure.h"
#include "text/messages.h"
#include "text/windows1252.h"

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
// The largest side a directory entry can state (its byte 0 stands for 256).
constexpr std::uint32_t kMaxSide = 256;
// Qt's reader takes nothing smaller for a picture: a bitmap's info header alone has 40 bytes.
constexpr std::uint32_t kMinPictureBytes = 40;

[[noreturn]] void invalidIcon() { throw Failure(messages::kInvalidIcon); }

std::uint32_t little(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t big32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Entry {
  std::size_t at = 0;  // where the entry stands in the directory
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};

// The entry to decode, or nothing when none describes a picture within the file.
std::optional<Entry> chooseEntry(std::string_view bytes) {
  const std::size_t stated = little(bytes, 4, 2);
  const std::size_t fitting = (bytes.size() - kHeaderSize) / kEntrySize;
  std::optional<Entry> best;
  for (std::size_t i = 0; i < std::min(stated, fitting); ++i) {
    const std::size_t at = kHeaderSize + i * kEntrySize;
    Entry entry{at, little(bytes, at, 1), little(bytes, at + 1, 1), little(bytes, at + 12, 4),
                little(bytes, at + 8, 4)};
    if (entry.width == 0) entry.width = kMaxSide;
    if (entry.height == 0) entry.height = kMaxSide;
    if (entry.size < kMinPictureBytes || entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset) {
      continue;
    }
    const auto fits = [](const Entry& e) { return e.width == kSymbolSide && e.height == kSymbolSide; };
    const auto area = [](const Entry& e) { return std::uint64_t{e.width} * e.height; };
    if (!best || (fits(entry) && !fits(*best)) || (fits(entry) == fits(*best) && area(entry) > area(*best))) {
      best = entry;
    }
  }
  return best;
}

// The size the picture's own header gives where the directory leaves it open (byte 0), as Qt's
// reader takes it; a PNG picture always has its own. Beyond 256 x 256 it is no icon's picture.
bool withinIconBounds(std::string_view picture, const Entry& entry, std::string_view directoryEntry) {
  static const std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (picture.starts_with(kPngSignature)) {
    if (picture.size() < 24) return false;
    width = big32(picture, 16);
    height = big32(picture, 20);
  } else {
    width = directoryEntry[0] != 0 ? entry.width : static_cast<std::int32_t>(little(picture, 4, 4));
    height = directoryEntry[1] != 0 ? entry.height : static_cast<std::int32_t>(little(picture, 8, 4)) / 2;
  }
  return width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide;
}

}  // namespace

QImage decodeIconPicture(const QByteArray& onePictureIcon) {
  QByteArray data = onePictureIcon;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ICO");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage decodeIcon(std::string_view bytes, const IconPictureDecoder& decodeOne) {
  if (bytes.size() < kHeaderSize || little(bytes, 0, 2) != 0 || little(bytes, 2, 2) != 1) invalidIcon();
  const auto entry = chooseEntry(bytes);
  if (!entry) invalidIcon();
  const std::string_view picture = bytes.substr(entry->offset, entry->size);
  const std::string_view directoryEntry = bytes.substr(entry->at, kEntrySize);
  if (!withinIconBounds(picture, *entry, directoryEntry)) invalidIcon();

  // The icon of one picture: the header for one entry, the entry pointing right behind the directory.
  QByteArray single(bytes.data(), kHeaderSize);
  single[4] = 1;
  single[5] = 0;
  single.append(directoryEntry.data(), 12);
  const std::uint32_t offset = kHeaderSize + kEntrySize;
  for (int i = 0; i < 4; ++i) single.append(static_cast<char>(offset >> (8 * i) & 0xFF));
  single.append(picture.data(), static_cast<qsizetype>(picture.size()));

  QImage image = decodeOne(single);
  if (image.isNull()) invalidIcon();
  return image;
}
