// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Moves per second of whole solve runs with a host that does nothing: the
// cost of the generators and PlayMove's bookkeeping alone, with the host
// called directly (as the window's is).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "control/controller.h"
#include "core/puzzle_state.h"
#include "quiet_host.h"

namespace {

using namespace hanoi;

// args: disks, four pegs (0/1), list on (0/1)
void BM_SolveRun(benchmark::State& state) {
  PuzzleState s;
  bench::QuietHost host;
  host.disks = static_cast<int>(state.range(0));
  host.list = state.range(2) != 0;
  Controller<bench::QuietHost> controller(s, host);
  controller.choosePegCount(state.range(1) != 0);
  std::int64_t moves = 0;
  for (auto _ : state) {
    controller.solveOrStop();
    moves += s.game.MoveCount;
    benchmark::DoNotOptimize(s.game.PegTable);
  }
  if (static_cast<double>(s.game.MoveCount) != s.game.MinMoves) state.SkipWithError("run incomplete");
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["ns/move"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SolveRun)
    ->ArgNames({"disks", "four", "list"})
    ->Args({24, 0, 0})
    ->Args({20, 0, 0})
    ->Args({18, 0, 0})
    ->Args({18, 0, 1})
    ->Args({36, 1, 0})
    ->Args({36, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
