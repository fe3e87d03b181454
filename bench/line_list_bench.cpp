// SPDX-License-Identifier: GPL-3.0-or-later
// The line list giving back the room of dropped lines: a long line changed again and again, and the rare
// rewrite of the lines read, beside the copy of the same bytes it cannot beat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "category_generator.h"
#include "controls/line_list.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "Ändern" of a line holding a 3 MB street, as the list takes it: the bytes held stay near the text.
void BM_ChangeLongLine(benchmark::State& state) {
  const std::string street(3u << 20, 'S');
  LineList list;
  list.assignText("Erstes,,1,2,,,,\r\nLang,," + street + ",3,4,,,,\r\nLetztes,,5,6,,,,\r\n");
  std::size_t change = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string line = "Lang " + std::to_string(change++) + ",," + street + ",3,4,,,,";
    state.ResumeTiming();
    list.replace(1, std::move(line));
  }
  state.counters["held_MiB"] = static_cast<double>(list.heldBytes()) / (1 << 20);
}

// Objects removed from the end one by one until the lines dropped outweigh those left: the one removal
// that rewrites the lines read, against one copy of the bytes left into a fresh text (the floor) and
// the slowest of the other removals.
void BM_ReclaimAfterRemovingHalf(benchmark::State& state) {
  const std::string text = generatedCategoryText(static_cast<std::size_t>(state.range(0)));
  double slowestOther = 0;
  double floor = 0;
  for (auto _ : state) {
    LineList list;
    list.assignText(text);
    double reclaim = 0;
    while (list.count() > 1) {
      const std::size_t held = list.heldBytes();
      const auto start = std::chrono::steady_clock::now();
      list.remove(list.count() - 1);
      const double seconds = secondsSince(start);
      if (list.heldBytes() < held) {
        reclaim = seconds;
        break;
      }
      slowestOther = std::max(slowestOther, seconds);
    }
    state.SetIterationTime(reclaim);

    const auto start = std::chrono::steady_clock::now();
    TextBuffer copy;
    copy.append(std::string_view(text).substr(0, list.heldBytes()));
    copy.seal();
    floor += secondsSince(start);
  }
  state.counters["copy_floor_ms"] = floor * 1e3 / static_cast<double>(state.iterations());
  state.counters["slowest_other_removal_ms"] = slowestOther * 1e3;
}

}  // namespace

BENCHMARK(BM_ChangeLongLine)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReclaimAfterRemovingHalf)
    ->ArgName("objects")
    ->Arg(1000000)
    ->Arg(10000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
