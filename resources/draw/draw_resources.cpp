// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the program carries: button glyphs, logo, icon (in the desktop's sizes too) and the
// default category symbol.
//
// Usage: draw_resources <resources-folder>
// The output is kept in the source tree; run this only to change a picture.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Pixel maps: one character per pixel, looked up in a palette. '.' stays transparent.

using PixelMap = std::array<const char*, 16>;
// The help and close glyphs are drawn at the 18 pixels their buttons show them at.
using LargePixelMap = std::array<const char*, 18>;
using Palette = std::map<char, QRgb>;

const Palette kGlyphInks = {
    {'.', qRgba(0, 0, 0, 0)},   {'k', qRgb(0, 0, 0)},       {'d', qRgb(128, 128, 128)}, {'l', qRgb(192, 192, 192)},
    {'w', qRgb(255, 255, 255)}, {'y', qRgb(255, 224, 0)},   {'o', qRgb(240, 128, 0)},   {'Y', qRgb(255, 240, 128)},
    {'O', qRgb(192, 128, 0)},   {'e', qRgb(240, 200, 144)}, {'b', qRgb(32, 96, 224)},   {'r', qRgb(224, 32, 32)},
    {'R', qRgb(128, 0, 0)},     {'n', qRgb(32, 56, 120)},   {'p', qRgb(240, 128, 128)},
};

// A square picture: as many pixels wide as the map has rows.
QImage fromMap(std::span<const char* const> rows, const Palette& inks) {
  const int size = static_cast<int>(rows.size());
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    const std::string row = rows[static_cast<std::size_t>(y)];
    if (row.size() != rows.size()) {
      std::fprintf(stderr, "row %d of a pixel map is %zu pixels wide\n", y, row.size());
      std::exit(1);
    }
    for (int x = 0; x < size; ++x) {
      const auto ink = inks.find(row[static_cast<std::size_t>(x)]);
      if (ink == inks.end()) {
        std::fprintf(stderr, "unknown ink '%c'\n", row[static_cast<std::size_t>(x)]);
        std::exit(1);
      }
      image.setPixel(x, y, ink->second);
    }
  }
  return image;
}

// The disabled look of old toolkits: everything that is not light becomes one flat grey, and a white copy
// one pixel down and to the right makes it look pressed into the button.
QImage greyed(const QImage& glyph) {
  const int w = glyph.width();
  const int h = glyph.height();
  auto isShape = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const QRgb p = glyph.pixel(x, y);
    return qAlpha(p) >= 128 && qGray(p) < 176;
  };
  QImage out(w, h, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (isShape(x, y)) {
        out.setPixel(x, y, qRgb(128, 128, 128));
      } else if (isShape(x - 1, y - 1)) {
        out.setPixel(x, y, qRgb(255, 255, 255));
      }
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Button glyphs.

// clang-format off
const PixelMap kNeu = {
    "............o...",
    "..........o.o.o.",
    ".kkkkkk....yyy..",
    ".kwwwwkk.ooywyoo",
    ".kwwwwklk..yyy..",
    ".kwwwwkkkko.o.o.",
    ".kwwwwwwwk..o...",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kwwwwwwwk......",
    ".kkkkkkkkk......",
};
// clang-format on

// clang-format off
const PixelMap kEinfuegen = {
    "..rr............",
    "..rr............",
    "rrrrrr..........",
    "rrrrrr.kkkkkkkkk",
    "..rr...kwwwwwwwk",
    "..rr...kwdddddwk",
    ".......kbwwwwwwk",
    ".......kbbddddwk",
    ".bbbbbbbbbbwwwwk",
    ".bbbbbbbbbbdddwk",
    ".......kbbwwwwwk",
    ".......kbdddddwk",
    ".......kwwwwwwwk",
    ".......kwdddddwk",
    ".......kwwwwwwwk",
    ".......kkkkkkkkk",
};
// clang-format on

// clang-format off
const PixelMap kAendern = {
    "................",
    "kkkkkkkkkk...kk.",
    "kwwwwwwwwk..kppk",
    "kwddddddwk.kllk.",
    "kwwwwwwwwkkyok..",
    "kwddddddwkyok...",
    "kwwwwwwwkyok....",
    "kwdddddkyok.....",
    "kwwwwwkyok......",
    "kwdddkeekk......",
    "kwwwkekwwk......",
    "kwwkkwwwwk......",
    "kbwbwwwwwk......",
    "kwbwwwwwwk......",
    "kwwwwwwwwk......",
    "kkkkkkkkkk......",
};
// clang-format on

// clang-format off
const PixelMap kSpeichern = {
    "................",
    ".kkkkkkkkkkkkk..",
    ".knnllllkklnnnk.",
    ".knnllllkklnnnk.",
    ".knnllllkklnnnk.",
    ".knnlllllllnnnk.",
    ".knnnnnnnnnnnnk.",
    ".knnnnnnnnnnnnk.",
    ".knwwwwwwwwwwnk.",
    ".knwwwwwwwwwwnk.",
    ".knwddddddddwnk.",
    ".knwwwwwwwwwwnk.",
    ".knwddddddddwnk.",
    ".knwwwwwwwwwwnk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};
// clang-format on

// clang-format off
const PixelMap kLaden = {
    "................",
    "................",
    "................",
    "..kkkk..........",
    ".kYYYYk.........",
    ".kOOOOOkkkkkk...",
    ".kOOOOOOOOOOk...",
    ".kOOOOOOOOOOk...",
    ".kOOOOkkkkkkkkkk",
    ".kOOOkyyyyyyyyk.",
    ".kOOkyyyyyyyyk..",
    ".kOkyyyyyyyyk...",
    ".kkyyyyyyyyk....",
    ".kkkkkkkkkk.....",
    "................",
    "................",
};
// clang-format on

// clang-format off
const PixelMap kLoeschen = {
    "................",
    "..RR........RR..",
    ".RrrR......RrrR.",
    ".RrrrR....RrrrR.",
    "..RrrrR..RrrrR..",
    "...RrrrRRrrrR...",
    "....RrrrrrrR....",
    ".....RrrrrR.....",
    ".....RrrrrR.....",
    "....RrrrrrrR....",
    "...RrrrRRrrrR...",
    "..RrrrR..RrrrR..",
    ".RrrrR....RrrrR.",
    ".RrrR......RrrR.",
    "..RR........RR..",
    "................",
};
// clang-format on

// A blue question mark: "Hilfe".
// clang-format off
const LargePixelMap kHilfe = {
    "..................",
    ".....nnnnnnnn.....",
    "....nbwwbbbbbn....",
    "...nbwbbbbbbbbn...",
    "...nbbbnnnnbbbn...",
    "...nnnn...nbbbn...",
    "..........nbbbn...",
    ".........nbbbbn...",
    "........nbbbbn....",
    ".......nbbbbn.....",
    ".......nbbbn......",
    ".......nbbbn......",
    ".......nnnnn......",
    "..................",
    ".......nnnnn......",
    ".......nbbbn......",
    ".......nbbbn......",
    ".......nnnnn......",
};
// clang-format on

// An open door: the leaf swung out to the left of its frame, the dark doorway behind it: "Ende" and
// "Hilfe schliessen".
// clang-format off
const LargePixelMap kEnde = {
    "kkkk..............",
    "keeekkkkkkkkkkkk..",
    "keeeeknnnnnnnnnk..",
    "keeeeknnnnnnnnnk..",
    "keOOeknnnnnnnnnk..",
    "keOOeknnnnnnnnnk..",
    "keOOeknnnnnnnnnk..",
    "keeeeknnnnnnnnnk..",
    "kyeeeknnnnnnnnnk..",
    "kyeeeknnnnnnnnnk..",
    "keeeeknnnnnnnnnk..",
    "keOOeknnnnnnnnnk..",
    "keOOeknnnnnnnnnk..",
    "keOOeknnnnnnnnnk..",
    "keeeeknnnnnnnnnk..",
    "keeeeknnnnnnnnnk..",
    "keeeekkkkkkkkkkk..",
    "kkkkk.............",
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------------
// The default category symbol: a blue disc with a dark rim on white, eight cyan spokes turning like a pinwheel
// around a white centre pixel at (8, 8).

const Palette kSymbolInks = {
    {'.', qRgb(255, 255, 255)}, {'k', qRgb(0, 0, 96)},      {'b', qRgb(16, 64, 208)},
    {'c', qRgb(0, 255, 255)},   {'w', qRgb(255, 255, 255)},
};

// clang-format off
const PixelMap kDefaultSymbol = {
    "................",
    ".......kkk......",
    ".....kkbbbkk....",
    "...kkcbbbbcbkk..",
    "...kbcbbbcbbbk..",
    "..kbbcbbcbbccck.",
    "..kcbbcbcbcbbbk.",
    ".kbbcbbcccbbbbbk",
    ".kbbbcccwcccbbbk",
    ".kbbbbbcccbbcbbk",
    "..kbbbcbcbcbbck.",
    "..kcccbbcbbcbbk.",
    "...kbbbcbbbcbk..",
    "...kkbcbbbbckk..",
    ".....kkbbbkk....",
    ".......kkk......",
};
// clang-format on

void put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

// Written byte by byte so that every header field is exactly the one the program expects to find.
std::vector<unsigned char> bmp24(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  const std::uint32_t rowBytes = static_cast<std::uint32_t>((w * 3 + 3) / 4 * 4);
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(h);
  std::vector<unsigned char> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + imageBytes);  // file size
  put16(out, 0);
  put16(out, 0);
  put32(out, 54);  // offset of the pixels
  put32(out, 40);  // info header size
  put32(out, static_cast<std::uint32_t>(w));
  put32(out, static_cast<std::uint32_t>(h));  // positive: rows run bottom-up
  put16(out, 1);                              // planes
  put16(out, 24);                             // bits per pixel
  put32(out, 0);                              // no compression
  put32(out, imageBytes);
  put32(out, 3780);  // 96 dots per inch, as pixels per metre
  put32(out, 3780);
  put32(out, 0);  // colours used
  put32(out, 0);  // important colours
  for (int y = h - 1; y >= 0; --y) {
    std::uint32_t written = 0;
    for (int x = 0; x < w; ++x) {
      const QRgb p = image.pixel(x, y);
      out.push_back(static_cast<unsigned char>(qBlue(p)));
      out.push_back(static_cast<unsigned char>(qGreen(p)));
      out.push_back(static_cast<unsigned char>(qRed(p)));
      written += 3;
    }
    for (; written < rowBytes; ++written) out.push_back(0);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Logo and icon: a four-bladed pinwheel on a stick, both on one fixed 16-colour palette. The logo is drawn smooth
// and then each pixel takes its nearest palette colour.

const std::vector<QRgb> kLogoPalette = {
    qRgba(0, 0, 0, 0),   qRgb(24, 36, 96),   qRgb(166, 202, 240), qRgb(214, 232, 250),
    qRgb(255, 255, 255), qRgb(226, 48, 48),  qRgb(150, 24, 32),   qRgb(250, 204, 40),
    qRgb(206, 140, 16),  qRgb(64, 176, 80),  qRgb(28, 112, 56),   qRgb(48, 104, 224),
    qRgb(28, 56, 150),   qRgb(168, 112, 56), qRgb(104, 64, 32),   qRgb(196, 196, 204),
};
const QColor kOutline(24, 36, 96);

QPointF polar(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

struct BladeColours {
  QColor face;
  QColor fold;
};

// The wheel around `hub`; `outline` is the pen width of the dark edges. Each blade overlaps the one before it,
// as the paper does on a real pinwheel.
void paintPinwheel(QPainter& p, QPointF hub, double radius, double outline) {
  const std::array<BladeColours, 4> blades = {{
      {QColor(226, 48, 48), QColor(150, 24, 32)},
      {QColor(250, 204, 40), QColor(206, 140, 16)},
      {QColor(64, 176, 80), QColor(28, 112, 56)},
      {QColor(48, 104, 224), QColor(28, 56, 150)},
  }};
  p.setPen(QPen(kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (std::size_t k = 0; k < blades.size(); ++k) {
    const double angle = -102.0 + 90.0 * static_cast<double>(k);
    const QPointF tip = polar(hub, radius, angle);

    // The sail runs out to its tip and comes back along a curve that bulges away from the turning direction.
    QPainterPath sail;
    sail.moveTo(hub);
    sail.lineTo(tip);
    sail.quadTo(polar(hub, radius * 0.9, angle + 68.0), polar(hub, radius * 0.5, angle + 90.0));
    sail.closeSubpath();
    p.setBrush(blades[k].face);
    p.drawPath(sail);

    // The part folded over towards the pin shows the paper's darker back.
    QPainterPath fold;
    fold.moveTo(hub);
    fold.lineTo(tip);
    fold.lineTo(polar(hub, radius * 0.36, angle + 30.0));
    fold.closeSubpath();
    p.setBrush(blades[k].fold);
    p.drawPath(fold);
  }
  p.setBrush(QColor(196, 196, 204));
  p.drawEllipse(hub, outline * 1.6, outline * 1.6);
}

void paintStick(QPainter& p, QPointF top, double bottom, double width, double outline) {
  p.setPen(QPen(kOutline, outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(168, 112, 56));
  p.drawRect(QRectF(top.x() - width / 2, top.y(), width, bottom - top.y()));
}

// Nearest palette entry by plain RGB distance; pixels more than half transparent become the transparent entry.
QImage toPalette(const QImage& smooth, const std::vector<QRgb>& palette) {
  const QImage src = smooth.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_Indexed8);
  out.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      const QRgb p = src.pixel(x, y);
      int best = 0;
      if (qAlpha(p) >= 128) {
        long bestDistance = -1;
        for (std::size_t i = 0; i < palette.size(); ++i) {
          if (qAlpha(palette[i]) < 255) continue;
          const long dr = qRed(p) - qRed(palette[i]);
          const long dg = qGreen(p) - qGreen(palette[i]);
          const long db = qBlue(p) - qBlue(palette[i]);
          const long distance = dr * dr + dg * dg + db * db;
          if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
          }
        }
      }
      out.setPixel(x, y, static_cast<uint>(best));
    }
  }
  return out;
}

QImage drawLogo() {
  QImage smooth(100, 100, QImage::Format_ARGB32_Premultiplied);
  smooth.fill(Qt::transparent);
  QPainter p(&smooth);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kOutline, 3.0));
  p.setBrush(QColor(166, 202, 240));
  p.drawRoundedRect(QRectF(2.5, 2.5, 95, 95), 16, 16);
  // A pale sun behind the wheel keeps the blue blade apart from the sky.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 232, 250));
  p.drawEllipse(QPointF(50, 43), 40, 40);
  paintStick(p, QPointF(50, 46), 95.5, 7, 2.5);
  paintPinwheel(p, QPointF(50, 43), 36, 2.5);
  p.end();
  return toPalette(smooth, kLogoPalette);
}

// The icon is the logo's wheel placed by hand: at 32 pixels a smooth drawing turns to mush.
// clang-format off
const std::array<const char*, 32> kIcon = {
    "................................",
    ".............kk.................",
    ".............krk................",
    ".............krrkk..............",
    ".............krrrrk.............",
    "..............krrrrk............",
    "..............krrrrrkk..........",
    "..........kkkkkrrrrrrk..........",
    ".........kbbbbkrrrrrrrk.........",
    "........kbbbbbbkrrrrrrk.........",
    ".......kbbbbbbbkrrrrrrrk........",
    "......kbbbbbbbbkrrrrrrrk..kkk...",
    ".....kbbbbbbbbbkkrrrrkkkkkyyk...",
    ".....kbbbbbbbbksskkkkyyyyyyk....",
    "....kbbbbbbbkkksskyyyyyyyyyk....",
    "....kbbkkkkkgggkkyyyyyyyyyk.....",
    "...kkkk..kggggggkyyyyyyyyk......",
    ".........kggggggkyyyyyyyyk......",
    ".........kggggggkyyyyyyyk.......",
    ".........kgggggggkyyyyyk........",
    "..........kggggggkkkkkk.........",
    "..........kkgggggk..............",
    "............kggggk..............",
    ".............kggggk.............",
    "..............kkggk.............",
    "..............kttkk.............",
    "..............kttk..............",
    "..............kttk..............",
    "..............kttk..............",
    "..............kttk..............",
    "..............kttk..............",
    "..............kkkk..............",
};
// clang-format on

QImage drawIcon() {
  const std::map<char, int> entries = {{'.', 0}, {'k', 1},  {'r', 5},  {'y', 7},
                                       {'g', 9}, {'b', 11}, {'t', 13}, {'s', 15}};
  QImage out(32, 32, QImage::Format_Indexed8);
  out.setColorTable(QList<QRgb>(kLogoPalette.begin(), kLogoPalette.end()));
  for (int y = 0; y < 32; ++y) {
    const std::string row = kIcon[static_cast<std::size_t>(y)];
    for (int x = 0; x < 32; ++x) {
      const auto entry = row.size() == 32 ? entries.find(row[static_cast<std::size_t>(x)]) : entries.end();
      if (entry == entries.end()) {
        std::fprintf(stderr, "row %d of the icon is broken\n", y);
        std::exit(1);
      }
      out.setPixel(x, y, static_cast<uint>(entry->second));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------------------
// The icon in the sizes of the desktop's icon theme. Each size is drawn for itself, never scaled from another:
// 16 pixels placed by hand, 32 the icon above, from 48 on the logo's wheel and stick drawn smooth at that size.

// clang-format off
const std::array<const char*, 16> kIcon16 = {
    "......kk........",
    "......krk.......",
    "......krrkk.....",
    "...kkkkrrrrk....",
    "..kbbbkrrrrk....",
    ".kbbbbkrrrkkkkk.",
    ".kbbbkkskkyyyyk.",
    ".kbkkgkskyyyyk..",
    ".kk.kggkkyyyk...",
    "....kgggkyyk....",
    ".....kgggkk.....",
    "......kggk......",
    ".......ktk......",
    ".......ktk......",
    ".......ktk......",
    ".......kkk......",
};
// clang-format on

QImage drawIcon16() {
  const std::map<char, int> entries = {{'.', 0}, {'k', 1},  {'r', 5},  {'y', 7},
                                       {'g', 9}, {'b', 11}, {'t', 13}, {'s', 15}};
  QImage out(16, 16, QImage::Format_Indexed8);
  out.setColorTable(QList<QRgb>(kLogoPalette.begin(), kLogoPalette.end()));
  for (int y = 0; y < 16; ++y) {
    const std::string row = kIcon16[static_cast<std::size_t>(y)];
    for (int x = 0; x < 16; ++x) {
      const auto entry = row.size() == 16 ? entries.find(row[static_cast<std::size_t>(x)]) : entries.end();
      if (entry == entries.end()) {
        std::fprintf(stderr, "row %d of the 16-pixel icon is broken\n", y);
        std::exit(1);
      }
      out.setPixel(x, y, static_cast<uint>(entry->second));
    }
  }
  return out;
}

// The wheel and stick of the logo, without its sky, in full colour; the edges keep at least 1.5 pixels.
QImage drawSmoothIcon(int size) {
  QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 100.0, size / 100.0);
  const double outline = std::max(2.5, 150.0 / size);
  paintStick(p, QPointF(50, 46), 97, 7, outline);
  paintPinwheel(p, QPointF(50, 41), 38, outline);
  p.end();
  return out.convertToFormat(QImage::Format_ARGB32);
}

std::vector<std::pair<int, QImage>> drawIconSizes() {
  std::vector<std::pair<int, QImage>> icons = {{16, drawIcon16()}, {32, drawIcon()}};
  for (const int size : {48, 64, 128, 256}) icons.emplace_back(size, drawSmoothIcon(size));
  return icons;
}

// ---------------------------------------------------------------------------------------------------------------

void save(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

void saveBytes(const std::vector<unsigned char>& bytes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources-folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath("glyphs")) {
    std::fprintf(stderr, "cannot create %s/glyphs\n", argv[1]);
    return 1;
  }

  struct Glyph {
    const char* name;
    std::span<const char* const> map;
    bool greyedToo;
  };
  const Glyph glyphs[] = {
      {"neu", kNeu, true},         {"einfuegen", kEinfuegen, true},
      {"aendern", kAendern, true}, {"speichern", kSpeichern, true},
      {"laden", kLaden, true},     {"loeschen", kLoeschen, false},
      {"hilfe", kHilfe, true},     {"ende", kEnde, true},
  };
  for (const Glyph& glyph : glyphs) {
    const QImage image = fromMap(glyph.map, kGlyphInks);
    save(image, folder.filePath(QString("glyphs/%1.png").arg(glyph.name)));
    if (glyph.greyedToo) save(greyed(image), folder.filePath(QString("glyphs/%1_grau.png").arg(glyph.name)));
  }

  save(drawLogo(), folder.filePath("logo.png"));
  save(drawIcon(), folder.filePath("icon.png"));
  if (!folder.mkpath("icons")) {
    std::fprintf(stderr, "cannot create %s/icons\n", argv[1]);
    return 1;
  }
  for (const auto& [size, icon] : drawIconSizes()) save(icon, folder.filePath(QString("icons/%1.png").arg(size)));
  saveBytes(bmp24(fromMap(kDefaultSymbol, kSymbolInks)), folder.filePath("default_symbol.bmp"));
  return 0;
}
