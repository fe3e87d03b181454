// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the default symbol from the program's resources.
#include "symbol/default_symbol.h"

#include <QFile>

#include "symbol/bmp_file.h"

const std::string& defaultSymbolFile() {
  static const std::string bytes = [] {
    QFile file(":/pinwerk/default_symbol.bmp");
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
  }();
  return bytes;
}

// Read by the same reader as every symbol file, so it shows exactly as it would after saving and reopening.
QImage defaultSymbolImage() { return decodeBmp(defaultSymbolFile()).image; }
