// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files chosen as a category symbol: read whole, their kind taken from the extension.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

// The whole file. Fails with "Datei %s kann nicht geöffnet werden" (the name as passed) when it
// cannot be opened, is no regular file, or is too large to be a picture worth reading.
std::string readPictureFile(const std::filesystem::path& fileName);

// The extension as typed, for messages: the own name's part after its last ".", or empty.
std::string pictureExtension(const std::filesystem::path& fileName);

// Loads a bitmap (bmp), a JPEG picture (jpg, jpeg) or an icon (ico), the extension compared without
// regard to case. Any other extension fails with "Unbekannte Bilddateierweiterung (.%s)" before the
// file is touched; content that does not match the extension fails with the kind's own message.
// Transparent parts of an icon show white.
QImage loadPictureFile(const std::filesystem::path& fileName);
