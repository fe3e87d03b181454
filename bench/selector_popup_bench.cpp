// Opening the object selector's drop-down list on the real widget, with 1,000 and 1,000,000 entries.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>

#include "bench_window.h"
#include "category/object_commands.h"
#include "category_generator.h"
#include "qt/start_up.h"

namespace {

void BM_OpenSelectorList(benchmark::State& state) {
  BenchWindow window;
  window.mainWindow.window()->show();
  // The text goes in before the list is built, since the call below is handed only the form.
  window.form.Memo.lines().assignText(generatedCategoryText(static_cast<std::size_t>(state.range(0))));
  ObjektlisteAufbauen(window.form);
  auto* box = static_cast<QComboBox*>(window.mainWindow.widget(window.form.ObjektCB));
  // Drains the events left by showing the window and filling the list, so the first timed pass
  // doesn't pay for them.
  QApplication::processEvents();
  for (auto _ : state) {
    box->showPopup();
    // Inside the timed part, so that drawing the popup counts as well as the call that opens it.
    QApplication::processEvents();
    state.PauseTiming();
    box->hidePopup();
    // Handled while the clock is stopped; otherwise the events from closing would be charged to
    // the next opening.
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSelectorList)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Has to precede the QApplication, which picks its platform plugin when constructed; a non-empty
  // value from the environment is kept.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  prepareApplication(application);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
