// SPDX-License-Identifier: GPL-3.0-or-later
// Converting between QString and Windows-1252 bytes.
#include "qt/qt_text.h"

#include "text/windows1252.h"

// Converts one character at a time through the windows1252 table, so a text has as many bytes as
// it has UTF-16 units. Into Qt every byte is converted; on the way back fromQString gives up at
// the first character without a byte, while fromQStringLossy writes "?" and goes on.
QString toQString(std::string_view windows1252) {
  QString text;
  text.resize(static_cast<qsizetype>(windows1252.size()));
  QChar* out = text.data();
  for (const char c : windows1252)
    *out++ = QChar(static_cast<char16_t>(windows1252::toUnicode(static_cast<unsigned char>(c))));
  return text;
}

QString fillQtMessage(std::string_view pattern, const QStringList& arguments) {
  QString text;
  auto argument = arguments.begin();
  for (std::size_t at = 0;;) {
    const std::size_t placeholder = pattern.find("%s", at);
    // Placeholders beyond the arguments stay as they are, and surplus arguments are dropped: "a %s
    // b %s" with the one argument X gives "a X b %s".
    if (placeholder == std::string_view::npos || argument == arguments.end()) {
      return text + toQString(pattern.substr(at));
    }
    text += toQString(pattern.substr(at, placeholder - at)) + *argument++;
    // The search goes on in the pattern, so a "%s" inside an argument is not filled.
    at = placeholder + 2;
  }
}

std::optional<std::string> fromQString(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    const auto byte = windows1252::fromUnicode(c.unicode());
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string fromQStringLossy(const QString& text) {
  std::string bytes;
  for (const QChar c : text) {
    const auto byte = windows1252::fromUnicode(c.unicode());
    bytes += byte ? static_cast<char>(*byte) : '?';
  }
  return bytes;
}
