// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: pasting into the twelve coordinate fields, the bytes taken as Windows-1252 and as UTF-8
// (as the toolkit hands a paste over). A paste fills a panel or pastes as ever; it never fails, whatever
// the text. The same bytes as a table cell of either axis give a coordinate or nothing.
#include <string>

#include "category/number_text.h"
#include "category/pasted_coordinate.h"
#include "fuzz/fuzz_check.h"
#include "support/test_window.h"

namespace {

struct Panels {
  TestWindow decimal;
  TestWindow dms;
  TestWindow dm;
  Panels() {
    dms.form.RadioButton2.userCheck();
    dm.form.RadioButton7.userCheck();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Panels panels;
  const std::string text(bytesOf(data, size));
  for (TestWindow* window : {&panels.decimal, &panels.dms, &panels.dm}) {
    TForm1& f = window->form;
    for (TextField* field : {&f.LGEd, &f.BGEd, &f.lgGrdEd, &f.lgMinEd, &f.lgSecEd, &f.brGrdEd, &f.brminEd, &f.brSecEd,
                             &f.lg1GrdEd, &f.lg1MinEd, &f.br1GrdEd, &f.br1MinEd}) {
      if (!field->acceptsUserInput()) continue;
      field->setText({});
      field->paste(text);
      field->setText({});
      field->pasteUtf8(text);
      require(window->platform.failures.empty(), "a paste never fails");
    }
  }
  for (const Axis axis : {Axis::Latitude, Axis::Longitude}) {
    if (const auto value = readCoordinate(text, axis)) {
      require(readPlainDecimal(signedDecimalText(*value)).has_value(), "a cell's coordinate is a decimal text");
    }
  }
  return 0;
}
