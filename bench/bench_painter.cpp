// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The board painter at the stock size: a full repaint and an animation frame
// (which redraws the whole board as well), each with the copy of the whole
// back buffer to the screen.
#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "core/board_geometry.h"
#include "core/board_metrics.h"
#include "core/constants.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"
#include "core/tower.h"
#include "render/board_painter.h"
#include "render/canvas.h"

namespace {

using namespace hanoi;

// Text needs an application object for its fonts. It lives until the process
// ends: destroyed among the static objects, after Qt's own, it would crash the exit.
void ensureApp() {
  static int argc = 1;
  static char name[] = "bench_painter";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
}

// n disks on peg A after a reset of the stock three-peg board, then the top
// one moved to C as a solver move leaves it.
struct Board {
  PuzzleState s;
  BoardPainter painter{kStockBoardWidth, kStockBoardHeight};
  QImage screenImage{kStockBoardWidth, kStockBoardHeight, QImage::Format_RGB32};
  Canvas screen{&screenImage};
  int top = 0;  // the sliding height of the moving disk

  explicit Board(int n) {
    ensureApp();
    s.metrics = boardMetricsFor(n, false, kStockBoardWidth, kStockBoardHeight);
    placeTower(s.game, kThreePegs.pegs, n);
    s.game.DiskCount = n;
    screenImage.fill(0xFFFFFFFFu);
    painter.paintFull(s);
    moveTopDisk(s.game, 1, 3, VacatedSlot::Keep);
    top = n * s.metrics.DiskHeight + 2 * s.metrics.DiskHeight + 2;
  }
};

void BM_FullRepaint(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    b.painter.paintFull(b.s);
    b.painter.presentTo(b.screen);
    benchmark::DoNotOptimize(b.screenImage.constBits());
  }
}

// The slide of an animation: one pixel sideways per frame.
void BM_AnimationFrame(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  const BoardGeometry g(b.s.metrics);
  const int a = static_cast<int>(g.pegCentre(1)), c = static_cast<int>(g.pegCentre(3));
  int x = a;
  for (auto _ : state) {
    b.painter.DrawFrame(b.s, g, 3, 1, x, b.top);
    b.painter.presentTo(b.screen);
    x = x == c ? a : x + 1;
    benchmark::DoNotOptimize(b.screenImage.constBits());
  }
}

BENCHMARK(BM_FullRepaint)->Arg(5)->Arg(36)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimationFrame)->Arg(5)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
