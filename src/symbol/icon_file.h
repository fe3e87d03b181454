// SPDX-License-Identifier: GPL-3.0-or-later
// Icon files: choosing the one picture a symbol is taken from, and decoding only that one.
#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <string_view>

// Decodes an icon file that holds exactly one picture; decodeIconPicture is Qt's icon reader.
using IconPictureDecoder = std::function<QImage(const QByteArray& onePictureIcon)>;
QImage decodeIconPicture(const QByteArray& onePictureIcon);

// The picture of an icon file that a symbol is made from: the 16 x 16 one if there is one, else the
// largest; the first of equals. It is chosen from the file's directory alone, and only it is
// decoded, cut out of the file as an icon of its own: a file of many pictures costs no more than one
// picture and a look at each directory entry. A picture never exceeds the 256 x 256 pixels an icon
// directory can describe, whatever its own header claims. Transparency is kept.
// Fails with "Ungültiges Symbol" when the bytes are no icon, no entry lies within the file, or the
// chosen picture cannot be decoded.
QImage decodeIcon(std::string_view bytes, const IconPictureDecoder& decodeOne = decodeIconPicture);
