// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The board view's deferred direct playback: whenever it is flushed, the
// screen shows exactly what drawing every move in turn would have shown.
#include "ui/board_view.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/board_geometry.h"
#include "core/board_metrics.h"
#include "core/tower.h"
#include "render/board_painter.h"
#include "support/test_app.h"

namespace hanoi::test {
namespace {

struct Case {
  const char* name;
  int disks;
  bool fourPegs;
  int selected;  // the peg chosen by hand before the run, 0 for none
};

// A random legal game of solver moves, flushed at random points.
void playAndCompare(const Case& c, unsigned seed) {
  SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
  PuzzleState s;
  s.metrics = boardMetricsFor(c.disks, c.fourPegs, kStockBoardWidth, kStockBoardHeight);
  placeTower(s.game, s.metrics.layout().pegs, c.disks);
  s.game.DiskCount = c.disks;
  s.selection = {c.selected != 0, c.selected, 0};
  const BoardGeometry g(s.metrics);
  const int pegs = s.metrics.layout().pegs;

  BoardPainter painter(kStockBoardWidth, kStockBoardHeight);
  painter.paintFull(s);
  BoardView view(nullptr);
  painter.presentTo(view.screenCanvas());
  view.pictureShown(s);
  // Every move drawn in turn, as the playback draws it on the screen.
  QImage inTurn = view.screen().copy();
  Canvas inTurnCanvas(&inTurn);
  const QImage& strip = painter.eraserStrip(s.metrics.layout());

  std::mt19937 rng(seed);
  for (int move = 1; move <= 400; ++move) {
    int from = 0, to = 0;
    do {
      from = static_cast<int>(rng() % static_cast<unsigned>(pegs)) + 1;
      to = static_cast<int>(rng() % static_cast<unsigned>(pegs)) + 1;
    } while (from == to || s.game.count(from) == 0 || (s.game.count(to) > 0 && s.game.top(to) > s.game.top(from)));
    const int fc = s.game.count(from), tc = s.game.count(to);
    const int disk = moveTopDisk(s.game, from, to, VacatedSlot::Keep);
    eraseSlot(inTurnCanvas, strip, g, from, fc);
    drawDiskInSlot(inTurnCanvas, g, s.metrics.ColorStep, to, tc + 1, disk);
    view.markDirectMove(from, fc, to, tc + 1);
    if (rng() % 23 == 0 || move == 400) {
      view.flushDirect(s, g, strip);
      ASSERT_EQ(view.screen(), inTurn) << "after move " << move;
    }
  }
}

TEST(BoardView, DeferredDirectMovesShowWhatDrawingEachMoveShows) {
  test::app();
  const Case cases[] = {
      {"three pegs", 6, false, 0},
      {"four pegs", 8, true, 0},
      {"36 disks", 36, false, 0},
      // A chosen disk's outline lies partly on rows the eraser covers.
      {"outline on A", 6, false, 1},
      {"outline on an empty peg", 6, false, 2},
      {"outline, four pegs", 5, true, 4},
  };
  for (const Case& c : cases)
    for (unsigned seed : {1u, 2u, 3u}) playAndCompare(c, seed);
}

}  // namespace
}  // namespace hanoi::test
