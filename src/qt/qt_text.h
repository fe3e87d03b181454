// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Windows-1252 texts as Qt strings and back, through the one complete table.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

QString toQString(std::string_view windows1252);

// A text of the catalogue with its placeholders "%s" filled in their order by texts that may hold any
// character, such as paths and the program's name.
QString fillQtMessage(std::string_view pattern, const QStringList& arguments);

// Nothing when a character has no Windows-1252 byte: such text is refused where it is typed or pasted.
std::optional<std::string> fromQString(const QString& text);

// For names the platform hands us (file paths): characters without a byte become "?".
std::string fromQStringLossy(const QString& text);
