// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The rules core owns once: the move of a top disk, the tower, the run state
// and where everything lies on the board.
#include <gtest/gtest.h>

#include "core/board_geometry.h"
#include "core/board_metrics.h"
#include "core/game.h"
#include "core/peg_layout.h"
#include "core/run_state.h"
#include "core/tower.h"

namespace hanoi {
namespace {

TEST(MoveTopDisk, ManualMoveClearsTheVacatedSlotSolverMoveKeepsIt) {
  for (const VacatedSlot vacated : {VacatedSlot::Clear, VacatedSlot::Keep}) {
    Game s;
    placeTower(s, 3, 5);
    EXPECT_EQ(moveTopDisk(s, 1, 3, vacated), 5);
    EXPECT_EQ(moveTopDisk(s, 1, 2, vacated), 4);
    EXPECT_EQ(moveTopDisk(s, 3, 2, vacated), 5);
    EXPECT_EQ(s.count(1), 3);
    EXPECT_EQ(s.count(2), 2);
    EXPECT_EQ(s.count(3), 0);
    EXPECT_EQ(s.peg(2)[1], 4);
    EXPECT_EQ(s.peg(2)[2], 5);
    // Above the counts: cleared by hand, left as they were by the solver.
    const int keep = vacated == VacatedSlot::Keep;
    EXPECT_EQ(s.peg(1)[4], keep ? 4 : 0);
    EXPECT_EQ(s.peg(1)[5], keep ? 5 : 0);
    EXPECT_EQ(s.peg(3)[1], keep ? 5 : 0);
  }
}

TEST(PlaceTower, EmptiesThePegsInPlayAndLeavesTheRest) {
  Game s;
  s.peg(4)[0] = 2;
  s.peg(4)[1] = 9;
  s.peg(2)[0] = 1;
  s.peg(2)[1] = 7;
  placeTower(s, 3, 4);
  EXPECT_EQ(s.peg(1)[0], 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.peg(1)[static_cast<unsigned>(k)], k);
  EXPECT_EQ(s.peg(2)[0], 0);
  EXPECT_EQ(s.peg(2)[1], 0);
  EXPECT_EQ(s.peg(4)[0], 2);  // not in play with three pegs
  placeTower(s, 4, 3);
  EXPECT_EQ(s.peg(4)[0], 0);
}

TEST(RunState, APauseAndAReleaseNeedARunUnderWayAndItsEndClearsThem) {
  RunState r;
  EXPECT_TRUE(r.SolverIdle());
  EXPECT_FALSE(r.togglePause(0, 0));  // nothing to pause
  EXPECT_FALSE(r.releaseUntil(3));

  r.begin(0);
  EXPECT_FALSE(r.SolverIdle());
  EXPECT_TRUE(r.running());
  EXPECT_FALSE(r.releaseUntil(3));  // not paused: every move is released
  EXPECT_TRUE(r.togglePause(2, 100));
  EXPECT_TRUE(r.paused());
  EXPECT_TRUE(r.releaseUntil(3));
  EXPECT_TRUE(r.pacer().mustWait(3));
  r.finish();
  EXPECT_TRUE(r.SolverIdle());
  EXPECT_FALSE(r.paused());
  EXPECT_FALSE(r.togglePause(3, 200));
}

TEST(BoardGeometry, StockThreePegBoardOfFiveDisks) {
  const BoardGeometry g(boardMetricsFor(5, false, 815, 684));
  EXPECT_EQ(g.pegCentre(1), 203);
  EXPECT_EQ(g.base(), (Box{67, 564, 748, 584}));
  EXPECT_EQ(g.peg(1, 5), (Box{199, 464, 208, 565}));
  EXPECT_EQ(g.letter(1), (Point{196, 589}));
  EXPECT_EQ(g.disk(1, 1, 1), (Box{115, 546, 292, 563}));
  EXPECT_EQ(g.selection(1, 5, 5), (Box{162, 473, 246, 492}));
  EXPECT_EQ(g.eraser(1, 5), (Box{103, 473, 305, 492}));
  EXPECT_EQ(g.fieldClear(), (Box{-1, -1, 816, 615}));
  EXPECT_EQ(g.frameClear(), (Box{-1, -1, 816, 685}));
  // A disk at height h has its top edge h pixels above the base line.
  EXPECT_EQ(g.diskAt(300, 128, 1), (Box{212, 436, 389, 453}));
}

TEST(BoardGeometry, StockFourPegLettersAndWidestDisk) {
  const BoardGeometry g(boardMetricsFor(5, true, 815, 684));
  const long long letters[] = {156, 319, 482, 645};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.letter(i).x, letters[i - 1]);
  EXPECT_EQ(g.halfWidth(1), 70);
  EXPECT_EQ(g.base().x1, 40);
  EXPECT_EQ(g.eraser(2, 0).x2 - g.eraser(2, 0).x1, 162);
}

TEST(BoardMetrics, DiskHeightFitsTheTallestTowerOnTheStockBoard) {
  const struct { int n, dh; } cases[] = {{5, 18}, {29, 18}, {30, 17}, {31, 16}, {33, 15}, {36, 14}};
  for (const auto& c : cases) {
    EXPECT_EQ(boardMetricsFor(c.n, false, kStockBoardWidth, kStockBoardHeight).DiskHeight, c.dh) << c.n << " disks";
  }
}

struct ZoneCase {
  bool four;
  int x;
  int peg;
};

// Stock width 815: three pegs 103<X<303, 306<X<506, 509<X<709;
// four pegs 83<X<243, 246<X<406, 409<X<569, 572<X<732 (both ends strict).
const ZoneCase kStockZones[] = {
    {false, 0, 0},   {false, 103, 0}, {false, 104, 1}, {false, 203, 1}, {false, 302, 1}, {false, 303, 0},
    {false, 305, 0}, {false, 306, 0}, {false, 307, 2}, {false, 505, 2}, {false, 506, 0}, {false, 509, 0},
    {false, 510, 3}, {false, 708, 3}, {false, 709, 0}, {false, 815, 0}, {true, 83, 0},   {true, 84, 1},
    {true, 242, 1},  {true, 243, 0},  {true, 246, 0},  {true, 247, 2},  {true, 405, 2},  {true, 406, 0},
    {true, 409, 0},  {true, 410, 3},  {true, 568, 3},  {true, 569, 0},  {true, 572, 0},  {true, 573, 4},
    {true, 731, 4},  {true, 732, 0},  {true, -5, 0},
};

TEST(BoardGeometry, PegUnderThePointerAtTheStockWidth) {
  for (const ZoneCase& c : kStockZones) {
    const BoardGeometry g(boardMetricsFor(5, c.four, kStockBoardWidth, kStockBoardHeight));
    EXPECT_EQ(g.pegAt(c.x), c.peg) << (c.four ? "four" : "three") << " pegs, X = " << c.x;
  }
}

TEST(BoardGeometry, LaterPegWinsWhereZonesOverlap) {
  // Width 400, three pegs: q = 100, zones 0..200, 100..300, 200..400.
  const BoardGeometry g(boardMetricsFor(5, false, 400, kStockBoardHeight));
  EXPECT_EQ(g.pegAt(50), 1);
  EXPECT_EQ(g.pegAt(150), 2);
  EXPECT_EQ(g.pegAt(250), 3);
}

}  // namespace
}  // namespace hanoi
