// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Cost of one general-format text as a solve run writes them: the per-cent
// text (4 digits) and the seconds text (15 digits), over realistic values.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/general_format.h"

namespace {

using namespace hanoi;

// Per cent of a 20-disk three-peg run, sampled every 1000 moves.
std::vector<double> percentValues() {
  std::vector<double> v;
  const double minMoves = 1048575.0;
  for (int moves = 1000; moves <= 1048000; moves += 1000) v.push_back(moves * 100.0 / minMoves);
  return v;
}

// Elapsed milliseconds / 1000 over the first 17 minutes of a run.
std::vector<double> secondsValues() {
  std::vector<double> v;
  for (int ms = 1; ms <= 1024 * 1000; ms += 977) v.push_back(ms / 1000.0);
  return v;
}

void run(benchmark::State& state, const std::vector<double>& values, int precision, int expDigits) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string s = formatGeneral(values[i], precision, expDigits, ".");
    benchmark::DoNotOptimize(s);
    if (++i == values.size()) i = 0;
  }
}

void BM_PercentText(benchmark::State& state) { run(state, percentValues(), 4, 2); }
void BM_SecondsText(benchmark::State& state) { run(state, secondsValues(), 15, 0); }
// Values whose decimal expansion ends early (50 %, 12.5 s): the exact path.
void BM_ShortExactPercent(benchmark::State& state) { run(state, {50.0, 25.0, 12.5, 100.0}, 4, 2); }
void BM_ShortExactSeconds(benchmark::State& state) { run(state, {12.5, 3.0, 0.25, 61.125}, 15, 0); }

BENCHMARK(BM_PercentText);
BENCHMARK(BM_SecondsText);
BENCHMARK(BM_ShortExactPercent);
BENCHMARK(BM_ShortExactSeconds);

}  // namespace

BENCHMARK_MAIN();
