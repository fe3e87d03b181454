// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the picture loader on a real file of each kind it takes; the first input byte picks the
// extension, the rest is the file. Loading gives a picture or the kind's own failure.
#include <QImage>
#include <QtGlobal>
#include <array>
#include <string>

#include "fuzz/fuzz_check.h"
#include "support/german_text.h"
#include "support/temp_folder.h"
#include "symbol/picture_file.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace {

const std::array<const char*, 4> kExtensions{"bmp", "jpg", "jpeg", "ico"};

bool isKindsFailure(const std::string& extension, const std::string& message) {
  if (extension == "bmp") return message == "Stream-Lesefehler" || message == de("Bitmap ist ungültig");
  if (extension == "ico") return message == de("Ungültiges Symbol");
  return message.rfind("JPEG-Fehler #", 0) == 0;
}

}  // namespace

// Qt's readers warn about every broken picture on the error output, which would only fill the log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const TempFolder folder;
  const std::string extension = kExtensions[data[0] % kExtensions.size()];
  const std::string name = "bild." + extension;
  folder.write(name, std::string(bytesOf(data + 1, size - 1)));
  try {
    const QImage image = loadPictureFile(folder.file(name));
    require(!image.isNull(), "a loaded picture holds pixels");
  } catch (const Failure& failure) {
    require(isKindsFailure(extension, failure.message()), "a refused picture fails with its kind's message");
  }
  return 0;
}
