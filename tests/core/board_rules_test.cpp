// The rules core owns once: the move of a top disk, the tower, the run state
// and where everything lies on the board.
#include <gtest/gtest.h>

#include "core/board_geometry.h"
#include "core/peg_layout.h"
#include "core/run_state.h"
#include "core/tower.h"
#include "recording_host.h"

namespace hanoi {
namespace {

TEST(MoveTopDisk, ManualMoveClearsTheVacatedSlotSolverMoveKeepsIt) {
  for (const VacatedSlot vacated : {VacatedSlot::Clear, VacatedSlot::Keep}) {
    PuzzleState s;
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
  PuzzleState s;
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

TEST(RunState, StopCloseAndRestartFollowThePhase) {
  RunState r;
  EXPECT_TRUE(r.SolverIdle());
  EXPECT_FALSE(r.onStack());
  r.requestStop();  // nothing to stop
  r.requestRestart();
  r.requestClose();
  EXPECT_FALSE(r.takeCloseRequest());
  EXPECT_FALSE(r.takeRestartRequest());

  r.begin();
  EXPECT_FALSE(r.SolverIdle());
  EXPECT_TRUE(r.onStack());
  r.requestClose();  // stops, and the close waits for the run
  EXPECT_TRUE(r.SolverIdle());
  EXPECT_EQ(r.phase(), RunState::Phase::Stopping);
  r.requestRestart();
  r.finish();
  EXPECT_FALSE(r.onStack());
  EXPECT_TRUE(r.takeCloseRequest());
  EXPECT_FALSE(r.takeCloseRequest());
  EXPECT_TRUE(r.takeRestartRequest());
}

TEST(BoardGeometry, StockThreePegBoardOfFiveDisks) {
  PuzzleState s;
  test::RecordingHost host;
  test::reset(s, host);
  const BoardGeometry g(s, kThreePegs, 815, 684);
  EXPECT_EQ(g.spacing(), 203);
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
  PuzzleState s;
  test::RecordingHost host;
  host.fourPegs = true;
  test::reset(s, host);
  const BoardGeometry g(s, kFourPegs, 815, 684);
  const long long letters[] = {156, 319, 482, 645};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.letter(i).x, letters[i - 1]);
  EXPECT_EQ(g.halfWidth(1), 70);
  EXPECT_EQ(g.base().x1, 40);
  EXPECT_EQ(g.eraser(2, 0).x2 - g.eraser(2, 0).x1, 162);
}

TEST(Reset, SetsTheDiskHeightForTheBoard) {
  const struct {
    int n, dh;
  } cases[] = {{5, 18}, {29, 18}, {30, 17}, {31, 16}, {33, 15}, {36, 14}};
  for (const auto& c : cases) {
    PuzzleState s;
    test::RecordingHost host;
    host.diskCount = c.n;
    test::reset(s, host);
    EXPECT_EQ(s.DiskHeight, c.dh) << c.n << " disks";
  }
}

}  // namespace
}  // namespace hanoi
