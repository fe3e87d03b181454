// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal's cost per command at a million objects: each command with the journal and without.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "category_generator.h"
#include "controls/application.h"
#include "shell/form1.h"
#include "shell/hilfe_unit2.h"
#include "support/scripted_platform.h"

namespace fs = std::filesystem;

namespace {

const std::string& categoryText(std::size_t count) {
  static std::size_t made = 0;
  static std::string text;
  if (made != count) {
    text = generatedCategoryText(count);
    made = count;
  }
  return text;
}

// A journal folder on the disk the temporary folder lives on, removed afterwards.
struct StateFolder {
  StateFolder() {
    std::string pattern = (fs::temp_directory_path() / "pinwerk-journal-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~StateFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// A modified category of `count` objects as after "Öffnen", its journal running where asked (and
// its base already on the disk, as it is once the user has made the first change).
struct Window {
  Window(std::size_t count, bool journaled) {
    if (journaled) form.journal.start(state.path, form.journalState());
    LoadedText text = LoadedText::whole(categoryText(count));
    form.Memo.lines().assign(std::move(text));
    form.speichernBtn.setEnabled(true);
    form.ObjektCB.pick(1);
  }

  StateFolder state;
  ScriptedPlatform platform;
  Application app{"Pinwerk", platform};
  THilfeForm hilfe{app};
  TForm1 form{app, hilfe};
};

// Times `command` alone, `prepare` untimed before each run; the slowest run is reported too.
void timeEach(benchmark::State& state, Window& window, const std::function<void(std::size_t)>& prepare,
              const std::function<void()>& command) {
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
  if (!window.platform.failures.empty()) state.SkipWithError("a command reported a failure");
  if (state.range(1) != 0 && !window.form.journal.active()) state.SkipWithError("the journal stopped");
}

std::size_t objects(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }
bool journaled(const benchmark::State& state) { return state.range(1) != 0; }
int spread(std::size_t run, int lines) { return 1 + static_cast<int>((run * 7919 + lines - 1) % lines); }

// Writes the category of `count` objects to `file`, as a file to open.
void writeCategoryFile(const fs::path& file, std::size_t count) {
  const std::string& text = categoryText(count);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  ::close(fd);
}

void BM_Einfuegen(benchmark::State& state) {
  Window window(objects(state), journaled(state));
  TForm1& form = window.form;
  timeEach(
      state, window,
      [&](std::size_t) {
        form.ObjektCB.editText("Neuer Turm");
        form.KommentarEd.setText("Eingang Nordseite");
        form.LGEd.setText("13.40833");
        form.BGEd.setText("52.52013");
      },
      [&] { form.einfuegenBtn.click(); });
}

void BM_Aendern(benchmark::State& state) {
  Window window(objects(state), journaled(state));
  TForm1& form = window.form;
  const int lines = form.Memo.lines().count();
  timeEach(
      state, window,
      [&](std::size_t run) {
        form.ObjektCB.pick(spread(run, lines));
        form.KommentarEd.setText("geändert");
      },
      [&] { form.aendernBtn.click(); });
}

void BM_Loeschen(benchmark::State& state) {
  Window window(objects(state), journaled(state));
  TForm1& form = window.form;
  const int lines = form.Memo.lines().count();
  timeEach(
      state, window, [&](std::size_t run) { form.ObjektCB.pick(spread(run, lines - static_cast<int>(run))); },
      [&] { form.loeschenBtn.click(); });
}

// A character typed into the category name: the name is recorded whole.
void BM_KategorieTippen(benchmark::State& state) {
  Window window(objects(state), journaled(state));
  TForm1& form = window.form;
  timeEach(
      state, window,
      [&](std::size_t) {
        if (form.KategorieEd.text().size() > 40) form.KategorieEd.setText("Kategorie");
      },
      [&] { form.KategorieEd.typeChar('x'); });
}

// Starts the journal over: its new log holds the name, the symbol and the empty line list.
void BM_NeueKategorie(benchmark::State& state) {
  Window window(objects(state), journaled(state));
  TForm1& form = window.form;
  timeEach(
      state, window, [&](std::size_t) {}, [&] { form.neuBtn.click(); });
}

// "Öffnen" of a million objects, the category not modified: with the journal, the opened bytes are
// copied into its folder (opening while modified also waits for that copy to reach the disk).
void BM_Oeffnen(benchmark::State& state) {
  Window window(1, journaled(state));
  TForm1& form = window.form;
  form.speichernBtn.setEnabled(false);
  const fs::path file = window.state.path / "Gross.csv";
  writeCategoryFile(file, objects(state));
  timeEach(
      state, window, [&](std::size_t) { window.platform.answerNextDialog(file.string()); },
      [&] { form.ladenBtn.click(); });
}

// The first "Ändern" after "Öffnen", a pause after the category shows (in milliseconds, the second
// argument), while the journal's copy of the opened text may still be on its way to the disk. Each
// run opens the file again, so each change is a first one.
void BM_ErsteAenderung(benchmark::State& state) {
  Window window(1, true);
  TForm1& form = window.form;
  const fs::path file = window.state.path / "Gross.csv";
  writeCategoryFile(file, objects(state));
  const auto pause = std::chrono::milliseconds(state.range(1));
  double slowest = 0;
  std::size_t run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    form.speichernBtn.setEnabled(false);
    window.platform.answerNextDialog(file.string());
    form.ladenBtn.click();
    std::this_thread::sleep_for(pause);
    form.ObjektCB.pick(spread(run++, form.Memo.lines().count()));
    form.KommentarEd.setText("geändert");
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    form.aendernBtn.click();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1e3;
  if (!window.platform.failures.empty()) state.SkipWithError("a command reported a failure");
  if (!form.journal.active()) state.SkipWithError("the journal stopped");
}

// "Speichern" after one change of an opened category, the flush included, beside the reference `cp`
// of the same file followed by `sync` (the second argument 1).
void BM_Speichern(benchmark::State& state) {
  Window window(1, true);
  TForm1& form = window.form;
  const fs::path file = window.state.path / "Gross.csv";
  const fs::path saved = window.state.path / "Kopie.csv";
  writeCategoryFile(file, objects(state));
  const bool reference = state.range(1) != 0;
  const std::string copy = "cp '" + file.string() + "' '" + saved.string() + "' && sync";
  double slowest = 0;
  std::size_t run = 0;
  for (auto _ : state) {
    if (!reference) {
      window.platform.answerNextDialog(file.string());
      form.ladenBtn.click();
      form.ObjektCB.pick(spread(run++, form.Memo.lines().count()));
      form.KommentarEd.setText("geändert");
      form.aendernBtn.click();
      window.platform.answerNextDialog(saved.string());
      // The journal's copy of the opened text is on the disk by then, as it is long before anyone saves.
      std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    // Neither starts with the last one's bytes still on their way to the disk.
    if (std::system("sync") != 0) std::abort();
    const auto start = std::chrono::steady_clock::now();
    if (reference) {
      if (std::system(copy.c_str()) != 0) std::abort();
    } else {
      form.speichernBtn.click();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1e3;
  if (!window.platform.failures.empty()) state.SkipWithError("a command reported a failure");
}

// The floor the disk sets: a record's worth of bytes appended to a file and flushed, as the journal
// does once per command while the category is modified.
void BM_DiskFloor(benchmark::State& state) {
  const StateFolder folder;
  const int fd = ::open((folder.path / "floor").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  const std::string record(120, 'x');
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()) || ::fdatasync(fd) != 0) {
      state.SkipWithError("the disk refused");
      break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1e3;
  ::close(fd);
}

void commandArgs(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"objects", "journal"})
      ->Args({1000000, 0})
      ->Args({1000000, 1})
      ->Iterations(2000)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_DiskFloor)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Einfuegen)->Apply(commandArgs);
BENCHMARK(BM_Aendern)->Apply(commandArgs);
BENCHMARK(BM_Loeschen)->Apply(commandArgs);
BENCHMARK(BM_KategorieTippen)->Apply(commandArgs);
BENCHMARK(BM_NeueKategorie)->Apply(commandArgs);
BENCHMARK(BM_Oeffnen)
    ->ArgNames({"objects", "journal"})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "--ten-million" adds the first change and the save at ten million objects.
int main(int argc, char** argv) {
  std::vector<std::int64_t> counts = {1000000};
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--ten-million") {
      counts.push_back(10000000);
    } else {
      args.push_back(argv[i]);
    }
  }
  for (const std::int64_t count : counts) {
    for (const std::int64_t pause : {0, 500, 2000}) {
      benchmark::RegisterBenchmark("BM_ErsteAenderung", BM_ErsteAenderung)
          ->ArgNames({"objects", "pause_ms"})
          ->Args({count, pause})
          ->Iterations(7)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_Speichern", BM_Speichern)
        ->ArgNames({"objects", "cp_sync"})
        ->Args({count, 0})
        ->Args({count, 1})
        ->Iterations(count > 1000000 ? 3 : 7)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  int argCount = static_cast<int>(args.size());
  benchmark::Initialize(&argCount, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
