// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's page: headings, text blocks, the picture of the main window and the close button.
#include "shell/hilfe_unit2.h"

#include <string_view>

#include "text/messages.h"

namespace {

// Lays out the help window as one long page of fixed positions, taller than the window itself, so
// the user scrolls through it. The constructor first places the picture, headings, text blocks and
// close button, then sets colours and fonts, and last hands each block its message through fill,
// which also gives the block its font.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kNavy{0, 0, 128};

// The lines of the text are parted by "\n".
void fill(MultiLineText& block, std::string_view text) {
  block.setTextBlock(true);
  block.setFont({"Arial", 16, false, false, kNavy});
  // Appends one line per pass: "a\nb" gives "a" from 0 to 1, then "b" from 2. On the last pass end
  // is npos, and substr cuts the oversized length to what is left. Empty text still adds one empty
  // line, and a trailing "\n" adds an empty last one.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    block.lines().append(std::string(text.substr(start, end - start)));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here, so a new
// control needs its place in both lists.
THilfeForm::THilfeForm(Application& application)
    : Form(application, "HilfeForm", std::string(messages::kHilfeCaption), {237, 155, 782, 530}, false),
      Image1(*this, "Image1", {24, 136, 460, 328}, false),
      Label1(*this, "Label1", {48, 16}, messages::kHilfeTitle),
      Memo1(*this, "Memo1", {16, 48, 681, 65}, 0),
      Label2(*this, "Label2", {488, 120}, messages::kHilfeKategorieHeading),
      Memo2(*this, "Memo2", {488, 144, 217, 177}, 1),
      Label3(*this, "Label3", {488, 328}, messages::kHilfeObjektHeading),
      Memo3(*this, "Memo3", {488, 352, 217, 137}, 2),
      Label9(*this, "Label9", {24, 488}, messages::kHilfeSymbolHeading),
      Memo9(*this, "Memo9", {24, 512, 689, 93}, 9),
      Label4(*this, "Label4", {24, 616}, messages::kHilfeKommentarHeading),
      Memo4(*this, "Memo4", {24, 640, 689, 27}, 3),
      Label5(*this, "Label5", {24, 672}, messages::kHilfeKoordinatenHeading),
      Memo5(*this, "Memo5", {24, 696, 697, 265}, 4),
      Label6(*this, "Label6", {24, 969}, messages::kHilfeAdresseHeading),
      Memo6(*this, "Memo6", {24, 993, 705, 48}, 5),
      Label7(*this, "Label7", {24, 1047}, messages::kHilfeMenueHeading),
      Memo7(*this, "Memo7", {24, 1071, 705, 205}, 6),
      Label8(*this, "Label8", {24, 1279}, messages::kHilfeExportHeading),
      Memo8(*this, "Memo8", {24, 1311, 705, 400}, 7),
      BitBtn1(*this, "BitBtn1", {296, 1514, 153, 25}, 8, messages::kHilfeCloseCaption, "ende") {
  setVisible(false);
  // The last block starts at 1311 and is 400 high, so the page runs to 1711 in a window of 530.
  setScrollsPage(true);
  setColor({255, 255, 255});
  setFont({"MS Sans Serif", 11, false, false, {}});
  Label1.setFont({"Arial", 19, true, true, kRed});
  for (Label* heading : {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9}) {
    heading->setFont({"Arial", 16, true, true, kRed});
  }
  BitBtn1.setClosesWindow(true);
  // A missing resource gives a null image, not an exception.
  Image1.setImage(QImage(":/pinwerk/hauptfenster.png"));

  fill(Memo1, messages::kHilfeIntroduction);
  fill(Memo2, messages::kHilfeKategorie);
  fill(Memo3, messages::kHilfeObjekt);
  fill(Memo9, messages::kHilfeSymbol);
  fill(Memo4, messages::kHilfeKommentar);
  fill(Memo5, messages::kHilfeKoordinaten);
  fill(Memo6, messages::kHilfeAdresse);
  fill(Memo7, messages::kHilfeMenue);
  fill(Memo8, messages::kHilfeExport);
}
