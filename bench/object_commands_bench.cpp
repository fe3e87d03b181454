// Each object command and a pick in the selector, on categories of a thousand and a million objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "category_generator.h"
#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"

namespace {

const std::string& categoryText(std::size_t count) {
  static std::map<std::size_t, std::string> texts;
  auto [at, added] = texts.try_emplace(count);
  if (added) at->second = generatedCategoryText(count);
  return at->second;
}

struct Window {
  explicit Window(std::size_t count) { fill(count); }
  void fill(std::size_t count) {
    form.Memo.lines().assignText(categoryText(count));
    // As after opening: the first object shown and selected.
    form.ObjektCB.pick(1);
  }

  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  THilfeForm hilfe{app};
  TForm1 form{app, hilfe};
};

// Times `command` alone; `prepare` runs untimed before each run. Reports the slowest run as well, since
// the worst case (a vector growing, a large erase) is what a user would feel.
template <typename Prepare, typename Command>
void timeEach(benchmark::State& state, Window& window, Prepare prepare, Command command) {
  double slowest = 0;
  std::size_t run = 0;
  for (auto _ : state) {
    prepare(run++);
    const auto start = std::chrono::steady_clock::now();
    command();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1e3;
  state.counters["lines"] = static_cast<double>(window.form.Memo.lines().count());
  if (!window.platform.failures.empty()) state.SkipWithError("a command reported a failure");
}

// Spreads the picks over the whole list so that the far end is reached too.
int spreadEntry(std::size_t run, int lines) { return 1 + static_cast<int>((run * 7919 + lines - 1) % lines); }

void BM_Pick(benchmark::State& state) {
  Window window(static_cast<std::size_t>(state.range(0)));
  TForm1& form = window.form;
  const int lines = form.Memo.lines().count();
  int entry = 1;
  timeEach(
      state, window, [&](std::size_t run) { entry = spreadEntry(run, lines); }, [&] { form.ObjektCB.pick(entry); });
}

void BM_Einfuegen(benchmark::State& state) {
  Window window(static_cast<std::size_t>(state.range(0)));
  TForm1& form = window.form;
  timeEach(
      state, window,
      [&](std::size_t) {
        form.ObjektCB.editText("Neuer Turm");
        form.KommentarEd.setText("Eingang Nordseite");
        form.LGEd.setText("13.40833");
        form.BGEd.setText("52.52013");
        form.PLZEd.setText("10115");
        form.OrtEd.setText("Berlin");
        form.StrasseEd.setText("Hauptstr.");
        form.NrEd.setText("12");
      },
      [&] { form.einfuegenBtn.click(); });
}

void BM_Aendern(benchmark::State& state) {
  Window window(static_cast<std::size_t>(state.range(0)));
  TForm1& form = window.form;
  const int lines = form.Memo.lines().count();
  timeEach(
      state, window,
      [&](std::size_t run) {
        form.ObjektCB.pick(spreadEntry(run, lines));
        form.KommentarEd.setText("geändert, neu");
      },
      [&] { form.aendernBtn.click(); });
}

void BM_Loeschen(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Window window(count);
  TForm1& form = window.form;
  timeEach(
      state, window,
      [&](std::size_t run) {
        // Keeps the category at its size; deleting the first object moves every line after it.
        if (static_cast<std::size_t>(form.Memo.lines().count()) < count) {
          form.Memo.lines().append(generatedObjectLine(count + run));
        }
        form.ObjektCB.pick(1);
      },
      [&] { form.loeschenBtn.click(); });
}

void BM_NeuesObjekt(benchmark::State& state) {
  Window window(static_cast<std::size_t>(state.range(0)));
  TForm1& form = window.form;
  const int lines = form.Memo.lines().count();
  timeEach(
      state, window, [&](std::size_t run) { form.ObjektCB.pick(spreadEntry(run, lines)); },
      [&] { form.neuObjBtn.click(); });
}

void BM_NeueKategorie(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Window window(count);
  TForm1& form = window.form;
  timeEach(
      state, window,
      [&](std::size_t run) {
        if (run > 0) window.fill(count);
      },
      [&] { form.neuBtn.click(); });
}

}  // namespace

// Fixed run counts: every run of a command changes the category, and the untimed preparation costs
// more than the command itself. Einfügen runs often enough to cross the line list's growth from 2^20
// lines at a million, its slowest moment.
BENCHMARK(BM_Pick)->Arg(1000)->Arg(1000000)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Einfuegen)->Arg(1000)->Arg(1000000)->Iterations(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Aendern)->Arg(1000)->Arg(1000000)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Loeschen)->Arg(1000)->Arg(1000000)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NeuesObjekt)->Arg(1000)->Arg(1000000)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
// Each run needs the category read in again.
BENCHMARK(BM_NeueKategorie)->Arg(1000)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NeueKategorie)->Arg(1000000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
