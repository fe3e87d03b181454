// SPDX-License-Identifier: GPL-3.0-or-later
// The default category symbol: a 16 x 16, 24-bit BMP file kept with the program.
#pragma once

#include <QImage>
#include <string>

// The symbol file's bytes, exactly as kept (822 bytes).
const std::string& defaultSymbolFile();
QImage defaultSymbolImage();
