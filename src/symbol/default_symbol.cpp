// Reading the default symbol from the program's resources.
#include "symbol/default_symbol.h"

#include <QFile>

const std::string& defaultSymbolFile() {
  static const std::string bytes = [] {
    QFile file(":/pinwerk/default_symbol.bmp");
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
  }();
  return bytes;
}

QImage defaultSymbolImage() {
  const std::string& bytes = defaultSymbolFile();
  return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
}
