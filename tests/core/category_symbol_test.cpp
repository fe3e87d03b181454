// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol square of the main window: when it reacts, choosing a picture, and reading a symbol file.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/german_text.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "symbol/bmp_file.h"
#include "symbol/category_symbol.h"
#include "symbol/default_symbol.h"
#include "text/failure.h"
#include "text/windows1252.h"

namespace {

QRgb patternColour(int x, int y) { return qRgb(x * 5, y * 7, (x + y) * 3); }

QImage patternImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, patternColour(x, y));
  }
  return image;
}

bool samePixels(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class CategorySymbol : public ::testing::Test, protected TestWindow {
 protected:
  // Chooses a file in the symbol dialog, the name given inside the test's folder.
  void chooseSymbol(const std::string& name) {
    platform.answerNextDialog(folder.file(name));
    form.symbol.click();
  }

  void expectDefaultSymbol() {
    EXPECT_TRUE(samePixels(form.symbol.image(), defaultSymbolImage()));
    EXPECT_EQ(form.symbol.fileData(), defaultSymbolFile());
  }

  TempFolder folder;
};

}  // namespace

TEST_F(CategorySymbol, TheSquareReactsExactlyWhileACategoryNameIsPresent) {
  EXPECT_FALSE(form.Panel1.enabled());
  // Without a name a click shows no dialog (the scripted platform would refuse one it did not expect).
  form.symbol.click();
  EXPECT_TRUE(platform.dialogCalls.empty());

  form.KategorieEd.typeText("R");
  EXPECT_TRUE(form.Panel1.enabled());
  form.KategorieEd.typeChar(8);
  EXPECT_FALSE(form.Panel1.enabled());
  form.KategorieEd.typeText("   ");
  EXPECT_TRUE(form.Panel1.enabled());

  // "Neue Kategorie" empties the name by program; the picture stays.
  form.neuBtn.click();
  EXPECT_FALSE(form.Panel1.enabled());
  expectDefaultSymbol();
  form.KategorieEd.setText("Essen");
  EXPECT_TRUE(form.Panel1.enabled());
  EXPECT_TRUE(platform.failures.empty());
}

TEST_F(CategorySymbol, CancelChangesNothing) {
  form.KategorieEd.typeText("Essen");
  form.Symbol_laden.setFileName("alt.bmp");
  platform.answerNextDialog(std::nullopt);
  form.symbol.click();
  ASSERT_EQ(platform.dialogCalls.size(), 1u);
  EXPECT_EQ(platform.dialogCalls[0].kind, FileDialog::Kind::OpenPicture);
  EXPECT_EQ(platform.dialogCalls[0].filter, "Bitmaps (*.bmp)|*.bmp");
  // The dialog opens with an empty name, whatever was chosen before.
  EXPECT_EQ(platform.dialogCalls[0].fileName, "");
  expectDefaultSymbol();
  EXPECT_TRUE(platform.failures.empty());
}

TEST_F(CategorySymbol, AChosenPictureBecomesA16By16BitmapAndLeavesTheModifiedStateAlone) {
  folder.write("gross.bmp", encodeBmp24(patternImage(32, 32)));
  folder.write("klein.bmp", encodeBmp24(patternImage(8, 8)));
  form.KategorieEd.typeText("Essen");
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified" : "not modified");
    form.speichernBtn.setEnabled(modified);
    chooseSymbol(modified ? "gross.bmp" : "klein.bmp");
    const QImage& shown = form.symbol.image();
    ASSERT_EQ(shown.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const QRgb expected = modified ? patternColour(2 * x, 2 * y) : patternColour(x / 2, y / 2);
        ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y;
      }
    }
    // What saving will write: the shown picture as a 24-bit BMP file.
    EXPECT_EQ(form.symbol.fileData().size(), 822u);
    EXPECT_TRUE(samePixels(decodeBmp(form.symbol.fileData()).image, shown));
    EXPECT_EQ(form.speichernBtn.enabled(), modified);
  }
  EXPECT_TRUE(platform.failures.empty());
}

TEST_F(CategorySymbol, AFailedChoiceIsReportedAndKeepsTheSymbol) {
  folder.write("text.bmp", "Kein Bild, nur ein Text.");
  folder.write("kurz.bmp", "BM");
  folder.write("text.jpg", "Kein Bild.");
  folder.write("bild", encodeBmp24(patternImage(4, 4)));
  struct Case {
    const char* fileName;
    std::string report;
  };
  const std::vector<Case> cases{
      // The report adds a period unless the message ends in one or in a character below it.
      {"text.bmp", de("Bitmap ist ungültig.")},
      {"kurz.bmp", "Stream-Lesefehler."},
      {"text.jpg", "JPEG-Fehler #53."},
      {"bild", "Unbekannte Bilddateierweiterung (.)"},
      {"bild.wmf", "Unbekannte Bilddateierweiterung (.wmf)"},
      {"fehlt.bmp", fillMessage(de("Datei %s kann nicht geöffnet werden."), folder.file("fehlt.bmp"))},
  };
  form.KategorieEd.typeText("Essen");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    platform.failures.clear();
    chooseSymbol(c.fileName);
    EXPECT_EQ(platform.failures, std::vector<std::string>{c.report});
    EXPECT_EQ(platform.failureTitles.back(), "Pinwerk");
    expectDefaultSymbol();
  }
}

TEST_F(CategorySymbol, ASymbolFileIsTakenAsItIs) {
  // Neither scaled nor rewritten: saving writes back the very bytes that were read.
  const std::string bytes = encodeBmp24(patternImage(20, 12)) + "trailing bytes stay";
  folder.write("Essen.bmp", bytes);
  loadSymbolFile(form.symbol, "Essen.bmp");
  EXPECT_TRUE(samePixels(form.symbol.image(), patternImage(20, 12)));
  EXPECT_EQ(form.symbol.fileData(), bytes);
}

TEST_F(CategorySymbol, AnUnreadableSymbolFileKeepsTheSymbol) {
  folder.write("Foto.bmp", "\xFF\xD8\xFF\xE0 JPEG data");
  folder.write("Kurz.bmp", "BM\x01");
  struct Case {
    const char* fileName;
    std::string message;
  };
  const std::vector<Case> cases{
      {"Foto.bmp", de("Bitmap ist ungültig")},
      {"Kurz.bmp", "Stream-Lesefehler"},
      {"Fehlt.bmp", de("Datei Fehlt.bmp kann nicht geöffnet werden")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    try {
      loadSymbolFile(form.symbol, c.fileName);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message(), c.message);
    }
    expectDefaultSymbol();
  }
}
