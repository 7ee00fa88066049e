// Moves per second of whole solve runs with a host that does nothing: the
// cost of the generators and PlayMove's bookkeeping alone, with the host
// called directly (as the window's is).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "control/control_host.h"
#include "control/controller.h"
#include "core/move_list.h"
#include "core/puzzle_state.h"

namespace {

using namespace hanoi;

class NoopHost final : public ControlHost {
 public:
  MoveList lines;
  std::uint64_t ticks = 0;
  int disks = 0;
  bool list = false;

  int diskCountSetting() override { return disks; }
  int delaySetting() override { return 0; }
  bool animateSetting() override { return false; }
  bool showListSetting() override { return list; }
  void writeMoveListFile(const MoveList&) override {}
  void closeWindow() override {}
  void releaseBitmaps() override {}
  MoveList& moveList() override { return lines; }
  void setLabel(StatLabel, const std::string&) override {}
  void repaint() override {}
  std::string decimalSeparator() override { return "."; }
  void setRunning(bool) override {}
  void drawFrame(const PuzzleState&, const BoardGeometry&, int, int, int, int) override {}
  void drawDirectMove(int, int, int, int) override {}
  void pump() override {}
  std::uint64_t tickCount() override { return ++ticks; }
  void pause(int) override {}
};

// args: disks, four pegs (0/1), list on (0/1)
void BM_SolveRun(benchmark::State& state) {
  PuzzleState s;
  NoopHost host;
  host.disks = static_cast<int>(state.range(0));
  host.list = state.range(2) != 0;
  Controller<NoopHost> controller(s, host);
  controller.choosePegCount(state.range(1) != 0);
  std::int64_t moves = 0;
  for (auto _ : state) {
    controller.solveOrStop();
    moves += s.game.MoveCount;
    benchmark::DoNotOptimize(s.game.PegTable);
  }
  if (static_cast<double>(s.game.MoveCount) != s.game.MinMoves) state.SkipWithError("run incomplete");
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
