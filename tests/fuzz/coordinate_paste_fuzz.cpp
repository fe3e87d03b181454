// Fuzz target: pasting into the twelve coordinate fields. A paste fills a panel or pastes as ever; it
// never fails, whatever the text.
#include <string>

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
      require(window->platform.failures.empty(), "a paste never fails");
    }
  }
  return 0;
}
