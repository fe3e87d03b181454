// SPDX-License-Identifier: GPL-3.0-or-later
// Reading picture files that fight back: icons of many or oversized pictures, and a pipe swapped in.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/german_text.h"
#include "support/little_endian.h"
#include "support/temp_folder.h"
#include "symbol/icon_file.h"
#include "symbol/picture_file.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace fs = std::filesystem;

namespace {

// A 32-bit bitmap picture as an icon holds it: info header, the colours, the mask below them.
// `statedWidth` and `statedHeight` go into the header as they are (the height there counts the mask).
std::string bitmapPicture(int side, QRgb colour, std::int32_t statedWidth = 0, std::int32_t statedHeight = 0) {
  std::string picture;
  put32(picture, 40);
  put32(picture, static_cast<std::uint32_t>(statedWidth != 0 ? statedWidth : side));
  put32(picture, static_cast<std::uint32_t>(statedHeight != 0 ? statedHeight : 2 * side));
  put16(picture, 1);
  put16(picture, 32);
  picture.resize(40, '\0');
  for (int i = 0; i < side * side; ++i) put32(picture, 0xFF000000u | (colour & 0xFFFFFF));
  picture.append(static_cast<std::size_t>((side + 31) / 32 * 4 * side), '\0');
  return picture;
}

std::string pngPicture(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return data.toStdString();
}

struct Entry {
  int side;              // as the directory states it: 0 for 256
  std::uint32_t offset;  // counted from the start of the pictures
  std::uint32_t size;
};

// An icon file: header, the directory of `entries`, then `pictures`.
std::string iconFile(const std::vector<Entry>& entries, const std::string& pictures) {
  std::string out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<std::uint32_t>(entries.size()));
  const auto start = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const Entry& entry : entries) {
    out.push_back(static_cast<char>(entry.side));
    out.push_back(static_cast<char>(entry.side));
    out.append(2, '\0');
    put16(out, 1);
    put16(out, 32);
    put32(out, entry.size);
    put32(out, start + entry.offset);
  }
  return out + pictures;
}

std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.message();
  }
  return "";
}

const std::string kInvalidIcon = de("Ungültiges Symbol");

}  // namespace

// The picture is chosen from the directory alone and only it is decoded, so a file of 65,535 entries
// costs one decode, and a picture beyond the 256 x 256 an icon directory can describe costs none.
TEST(IconFile, DecodesOnlyThePictureChosenFromTheDirectory) {
  const std::string big = bitmapPicture(256, qRgb(0, 0, 255));
  const std::string small = bitmapPicture(16, qRgb(255, 0, 0));
  const auto size = [](const std::string& picture) { return static_cast<std::uint32_t>(picture.size()); };
  QImage huge(4096, 4096, QImage::Format_Mono);
  huge.fill(0);
  const std::string hugePng = pngPicture(huge);
  std::string brokenPng("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x10\0\0\0\x10", 24);
  brokenPng.resize(60, 'x');

  const struct {
    const char* what;
    std::string file;
    int decodes;
    int side;  // of the picture decoded; 0: refused
  } cases[] = {
      {"65,535 entries of one 256 x 256 picture", iconFile(std::vector<Entry>(65535, {0, 0, size(big)}), big), 1, 256},
      {"16 x 16 before the larger", iconFile({{0, 0, size(big)}, {16, size(big), size(small)}}, big + small), 1, 16},
      {"an entry beyond the file's end is passed over",
       iconFile({{16, size(big), size(small)}, {0, 0, size(big)}}, big), 1, 256},
      {"a 4096 x 4096 PNG picture", iconFile({{0, 0, size(hugePng)}}, hugePng), 0, 0},
      {"a bitmap header claiming 30000 x 30000",
       iconFile({{0, 0, size(small)}}, bitmapPicture(16, qRgb(0, 0, 0), 30000, 60000)), 0, 0},
      {"the chosen picture broken: no other is tried",
       iconFile({{16, 0, size(brokenPng)}, {0, size(brokenPng), size(big)}}, brokenPng + big), 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int decodes = 0;
    const IconPictureDecoder counting = [&decodes](const QByteArray& icon) {
      ++decodes;
      return decodeIconPicture(icon);
    };
    QImage image;
    const std::string failure = failureOf([&] { image = decodeIcon(c.file, counting); });
    EXPECT_EQ(decodes, c.decodes);
    if (c.side == 0) {
      EXPECT_EQ(failure, kInvalidIcon);
    } else {
      EXPECT_EQ(failure, "");
      EXPECT_EQ(image.size(), QSize(c.side, c.side));
    }
  }
}

// A pipe swapped in for a picture between the dialog and the reading must not hang the window: the
// file is opened without waiting and checked once open. A child process swaps a picture and a pipe
// under one name while it loads that name again and again; an alarm ends it if a load hangs.
TEST(PictureFile, APipeSwappedInForAPictureIsRefusedWithoutWaiting) {
  TempFolder folder;
  const std::string picture = bitmapPicture(2, qRgb(1, 2, 3));
  folder.write("bild.ico", iconFile({{2, 0, static_cast<std::uint32_t>(picture.size())}}, picture));
  ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  const std::string cannotOpen = fillMessage(de("Datei %s kann nicht geöffnet werden"), folder.file("bild.ico"));

  const std::string report = inChildProcess([&] {
    ::alarm(30);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
      // Renaming back and forth swaps the two under the picture's name, each rename at once.
      const fs::path name = folder.path() / "bild.ico";
      const fs::path aside = folder.path() / "beiseite";
      const fs::path pipe = folder.path() / "pipe";
      while (!done) {
        fs::rename(name, aside);
        fs::rename(pipe, name);
        fs::rename(name, pipe);
        fs::rename(aside, name);
      }
    });
    int loaded = 0;
    int refused = 0;
    std::string odd;
    for (int i = 0; i < 3000; ++i) {
      const std::string failure = failureOf([&] { (void)loadPictureFile(folder.path() / "bild.ico"); });
      if (failure.empty()) {
        ++loaded;
      } else if (failure == cannotOpen) {
        ++refused;
      } else {
        odd = failure;
      }
    }
    done = true;
    swapper.join();
    return odd.empty() && loaded > 0 ? std::string("ok") : "loaded " + std::to_string(loaded) + ", " + odd;
  });
  EXPECT_EQ(report, "ok");
}
