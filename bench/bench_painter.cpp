// The board painter at the stock size: a full repaint, a full animation frame
// and a frame in which only the displaced disk moved, each with its copy to
// the screen.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "core/constants.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"
#include "render/board_painter.h"
#include "render/canvas.h"

namespace {

using namespace hanoi;

// Text needs an application object for its fonts.
void ensureApp() {
  static int argc = 1;
  static char name[] = "bench_painter";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app;
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app = std::make_unique<QGuiApplication>(argc, argv);
}

// n disks on peg A after a reset, then the top one moved to C as a solver
// move leaves it (the vacated slot keeps its value).
PuzzleState towerMoved(int n) {
  PuzzleState s;
  s.DiskCount = n;
  s.DiskWidthStep = kThreePegs.w0 / (n + 3);
  s.ColorStep = 255 / (n + 2);
  s.PegTable[0][0] = n;
  for (int k = 1; k <= n; ++k) s.PegTable[0][static_cast<unsigned>(k)] = k;
  return s;
}

void moveTopToC(PuzzleState& s) {
  s.PegTable[2][1] = s.PegTable[0][static_cast<unsigned>(s.PegTable[0][0])];
  --s.PegTable[0][0];
  s.PegTable[2][0] = 1;
}

struct Board {
  PuzzleState s;
  BoardPainter painter{kStockBoardWidth, kStockBoardHeight};
  QImage screenImage{kStockBoardWidth, kStockBoardHeight, QImage::Format_RGB32};
  Canvas screen{&screenImage};
  int top = 0;  // the sliding height of the moving disk

  explicit Board(int n) : s(towerMoved(n)) {
    ensureApp();
    screenImage.fill(0xFFFFFFFFu);
    painter.PB1Paint(s, false);
    moveTopToC(s);
    top = s.DiskCount * s.DiskHeight + 2 * s.DiskHeight + 2;
  }
};

void BM_FullRepaint(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    b.painter.PB1Paint(b.s, false);
    b.painter.presentTo(b.screen);
    benchmark::DoNotOptimize(b.screenImage.constBits());
  }
}

// Touching the back canvas between frames makes every frame a full one.
void BM_FullFrame(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  const QRect all(0, 0, kStockBoardWidth, kStockBoardHeight);
  int x = 203;
  for (auto _ : state) {
    b.painter.backCanvas().setPenColor(kOutlineColor);
    const QRect r = b.painter.DrawFrame(b.s, false, 3, 1, x, b.top);
    b.painter.presentTo(b.screen, r);
    if (r != all) state.SkipWithError("the frame was not a full one");
    x = x == 609 ? 203 : x + 1;
    benchmark::DoNotOptimize(b.screenImage.constBits());
  }
}

// The slide of an animation: one pixel sideways per frame.
void BM_SteadyFrame(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  const QRect all(0, 0, kStockBoardWidth, kStockBoardHeight);
  int x = 203;
  b.painter.presentTo(b.screen, b.painter.DrawFrame(b.s, false, 3, 1, x, b.top));
  for (auto _ : state) {
    x = x == 609 ? 203 : x + 1;
    const QRect r = b.painter.DrawFrame(b.s, false, 3, 1, x, b.top);
    b.painter.presentTo(b.screen, r);
    if (r == all) state.SkipWithError("the frame was a full one");
    benchmark::DoNotOptimize(b.screenImage.constBits());
  }
}

BENCHMARK(BM_FullRepaint)->Arg(5)->Arg(36)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrame)->Arg(5)->Arg(36)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrame)->Arg(5)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
