// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Cost of the hint: one hint from random positions (what a press of H
// computes before its move), and the one-time count of the four-peg
// way lengths that the first hint of a disk count up to 10 waits for.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "core/four_peg_way.h"
#include "core/game.h"
#include "core/hint.h"
#include "solver/solution_way.h"

namespace {

using namespace hanoi;

// Random legal positions of n disks on `pegs` pegs.
std::vector<Game> randomGames(int n, int pegs) {
  std::mt19937 rng(static_cast<unsigned>(97 * n + pegs));
  std::uniform_int_distribution<int> peg(1, pegs);
  std::vector<Game> games(64);
  for (Game& g : games) {
    g.DiskCount = n;
    for (int d = 1; d <= n; ++d) {
      auto& row = g.peg(peg(rng));
      row[static_cast<std::size_t>(++row[0])] = d;
    }
  }
  return games;
}

void BM_Hint(benchmark::State& state) {
  const int pegs = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  const std::vector<Game> games = randomGames(n, pegs);
  const RunWay* path = solutionWay(n, pegs == 4);
  benchmark::DoNotOptimize(hintMove(games[0], pegs, path));  // tables and path made before timing
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hintMove(games[i], pegs, path));
    if (++i == games.size()) i = 0;
  }
}
BENCHMARK(BM_Hint)
    ->ArgNames({"pegs", "disks"})
    ->Args({3, 36})
    ->Args({4, 8})
    ->Args({4, 10})
    ->Args({4, 11})
    ->Args({4, 20})
    ->Args({4, 36});

void BM_CountFourPegWayLengths(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(countFourPegWayLengths(n));
  state.counters["positions"] = static_cast<double>(std::size_t{1} << (2 * n));
}
BENCHMARK(BM_CountFourPegWayLengths)->ArgName("disks")->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SolutionPath(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RunWay(n, 4, solutionMoves(n, true)));
}
BENCHMARK(BM_SolutionPath)->ArgName("disks")->Arg(36)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
