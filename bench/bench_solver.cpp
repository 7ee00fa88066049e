// Moves per second of whole solve runs with a host that does nothing: the
// cost of the generators and PlayMove's bookkeeping alone, with the host
// called directly (as the window is).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "solver/solve_run.h"
#include "solver/solver_host.h"

namespace {

using namespace hanoi;

class NoopHost final : public SolverHost {
 public:
  MoveList lines;
  std::uint64_t ticks = 0;

  MoveList& moveList() override { return lines; }
  void setLabel(StatLabel, const std::string&) override {}
  void repaint() override {}
  void setRunning(bool) override {}
  void drawFrame(const PuzzleState&, const PegLayout&, int, int, int, int) override {}
  void drawDirectMove(int, int, int, int) override {}
  void pump() override {}
  std::uint64_t tickCount() override { return ++ticks; }
  void pause(int) override {}
};

// args: disks, four pegs (0/1), list on (0/1)
void BM_SolveRun(benchmark::State& state) {
  PuzzleState s;
  NoopHost host;
  BoardSettings board;
  board.fourPegs = state.range(1) != 0;
  const SolveContext settings =
      makeSolveContext(board, static_cast<int>(state.range(0)), false, 0, state.range(2) != 0);
  std::int64_t moves = 0;
  for (auto _ : state) {
    SolveContext ctx = settings;
    runSolve<NoopHost>(s, host, ctx);
    moves += s.MoveCount;
    benchmark::DoNotOptimize(s.PegTable);
  }
  if (static_cast<double>(s.MoveCount) != s.MinMoves) state.SkipWithError("run incomplete");
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["ns/move"] = benchmark::Counter(static_cast<double>(moves),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
