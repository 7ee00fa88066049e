// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The reset button (and the first showing of the window): the tower, the
// derived values, the list, the minimum-steps label; and during a run only a
// stop.
#include <gtest/gtest.h>

#include "core/peg_layout.h"
#include "core/stats_text.h"
#include "support/recording_host.h"

namespace hanoi {
namespace {

using test::Puzzle;

// A board in some mid-game state with junk everywhere, so a reset must
// actually clear what it is supposed to clear.
void scribble(PuzzleState& s) {
  // Each cell gets a value of its own, 100 times the peg plus the slot (peg 2, slot 5 holds 205),
  // so a cell left uncleared shows in a failure where it came from. Row 4 is filled too, even for
  // tests with three pegs.
  for (int p = 1; p <= kPegRows; ++p) {
    for (int k = 0; k < kPegSlots; ++k) s.game.peg(p)[static_cast<unsigned>(k)] = 100 * p + k;
  }
  // 511 is the three-peg minimum for nine disks, so the junk hangs together as a real mid-game
  // board would, yet differs from what the resets below must produce.
  s.game.DiskCount = 9;
  s.game.MinMoves = 511.0;
  s.game.MoveCount = 123;
  s.metrics.DiskWidthStep = 1;
  s.metrics.ColorStep = 1;
  s.metrics.DiskHeight = 3;
}

// Disks are numbered from the widest, so a tower of 4 reads 1, 2, 3, 4 from slot 1 up and then
// zeros. The loop runs to the end of the row to catch leftovers above a tower shorter than the one
// before.
void expectTower(const PuzzleState& s, int n) {
  EXPECT_EQ(s.game.count(1), n);
  for (int k = 1; k < kPegSlots; ++k)
    EXPECT_EQ(s.game.peg(1)[static_cast<unsigned>(k)], k <= n ? k : 0) << "slot " << k;
  EXPECT_EQ(s.game.top(1), n);  // the narrowest disk on top
}

TEST(Reset, ThreePegsBuildsTowerAndKeepsRowFour) {
  Puzzle p;
  scribble(p.s);
  const auto row4 = p.s.game.peg(4);
  p.host.disks = 7;
  p.host.lines.appendMade(1, 1, 3);
  // Read after the append, so the step of one checked below belongs to the reset alone.
  const auto generation = p.host.lines.generation();

  p.ctl.reset();

  expectTower(p.s, 7);
  for (int peg : {2, 3}) {
    for (int k = 0; k < kPegSlots; ++k) EXPECT_EQ(p.s.game.peg(peg)[static_cast<unsigned>(k)], 0) << "peg " << peg;
  }
  EXPECT_EQ(p.s.game.peg(4), row4);  // not in play: left as it was
  EXPECT_EQ(p.s.game.DiskCount, 7);
  EXPECT_EQ(p.s.game.MoveCount, 0);
  EXPECT_EQ(p.s.game.MinMoves, 127.0);
  EXPECT_TRUE(p.host.lines.empty());
  EXPECT_EQ(p.host.lines.generation(), generation + 1);
  EXPECT_EQ(p.host.minSteps, "127");
  // The whole reset costs one repaint, not one for each value it changes.
  EXPECT_EQ(p.host.repaints, 1);
}

TEST(Reset, FourPegsClearsRowFour) {
  Puzzle p;
  scribble(p.s);
  p.host.disks = 6;
  // Choosing the peg count resets by itself: the tower is checked before any call to reset().
  p.ctl.choosePegCount(true);
  expectTower(p.s, 6);
  for (int peg : {2, 3, 4}) {
    for (int k = 0; k < kPegSlots; ++k) EXPECT_EQ(p.s.game.peg(peg)[static_cast<unsigned>(k)], 0) << "peg " << peg;
  }
  // Six disks on four pegs: park three in 5 moves, carry the other three over three pegs in 7,
  // then bring the parked ones back in 5, which makes 17.
  EXPECT_EQ(p.s.game.MinMoves, 17.0);
  EXPECT_EQ(p.host.minSteps, "17");
  // The reset button keeps the layout chosen.
  p.ctl.reset();
  EXPECT_TRUE(p.s.metrics.FourPegs);
  EXPECT_EQ(p.host.minSteps, "17");
}

// The board's metrics for the tower and the board: widths, colours, heights.
TEST(Reset, SetsTheBoardMetrics) {
  struct Case {
    int disks;
    bool four;
    int height;
    // Expected results, all rounded down: the width step is 100 (80 with four pegs) div disks + 3,
    // the colour step 255 div disks + 2, and the disk height (height - 160) div disks, at most 18.
    int widthStep, colorStep, diskHeight;
  };
  const Case cases[] = {
      {5, false, 684, 12, 36, 18},                               // 100 div 8, 255 div 7
      {5, true, 684, 10, 36, 18},                                // 80 div 8
      {29, false, 684, 3, 8, 18},                                // 524 / 29 is just above 18
      {30, false, 684, 3, 7, 17},  {36, false, 684, 2, 6, 14},   // 100 div 39, 255 div 38, 524 / 36 = 14.6
      {36, true, 684, 2, 6, 14},   {5, false, 300, 12, 36, 18},  // a short board: (300 - 160) / 5 = 28, but 18 at most
      {10, false, 300, 7, 21, 14},                               // (300 - 160) / 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.disks) + (c.four ? " disks, four pegs, H = " : " disks, three pegs, H = ") +
                 std::to_string(c.height));
    Puzzle p;
    // The board height is an input of the reset, so it is set first; the last check of the loop
    // makes sure the reset leaves it as it was.
    p.s.metrics.Height = c.height;
    p.s.metrics.DiskHeight = 1;  // must be set by the reset, not left over
    p.host.disks = c.disks;
    p.ctl.choosePegCount(c.four);
    EXPECT_EQ(p.s.metrics.DiskWidthStep, c.widthStep);
    EXPECT_EQ(p.s.metrics.ColorStep, c.colorStep);
    EXPECT_EQ(p.s.metrics.DiskHeight, c.diskHeight);
    EXPECT_EQ(p.s.metrics.FourPegs, c.four);
    EXPECT_EQ(p.s.metrics.Height, c.height);
  }
}

TEST(Reset, HalfWidthsOfFiveDisks) {
  Puzzle p;
  p.ctl.reset();
  const BoardGeometry g(p.s.metrics);
  // Each half width is 100 - 12 * d, with the step of 12 that five disks on three pegs give: 88
  // for the widest disk, 40 for the fifth.
  const int halves[] = {88, 76, 64, 52, 40};
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(g.halfWidth(d), halves[d - 1]);
}

TEST(Reset, OutOfRangeSettingIsClampedToTheTable) {
  Puzzle p;
  p.host.disks = 99;
  p.ctl.reset();
  EXPECT_EQ(p.s.game.DiskCount, kMaxDisks);
  expectTower(p.s, kMaxDisks);
  // Going straight from the tallest tower to the shortest also checks that the slots above the new
  // tower are emptied.
  p.host.disks = 0;
  p.ctl.reset();
  EXPECT_EQ(p.s.game.DiskCount, kMinDisks);
  expectTower(p.s, kMinDisks);
}

TEST(Reset, DuringARunOnlyRequestsTheStop) {
  Puzzle p;
  scribble(p.s);
  // The run is begun on the state itself, not through the controller, so no move is made and the
  // junk board stays as scribbled.
  p.s.run.begin(0);
  const PuzzleState before = p.s;
  // Differs from the 9 on the board, so adopting it too early would show in DiskCount.
  p.host.disks = 4;
  p.host.lines.appendMade(1, 1, 3);
  p.host.minSteps = "511";

  p.ctl.reset();

  EXPECT_TRUE(p.s.SolverIdle());
  EXPECT_EQ(p.s.game.PegTable, before.game.PegTable);
  EXPECT_EQ(p.s.game.DiskCount, 9);
  EXPECT_EQ(p.s.game.MoveCount, 123);
  EXPECT_EQ(p.s.game.MinMoves, 511.0);
  EXPECT_EQ(p.s.metrics.DiskHeight, 3);
  EXPECT_EQ(p.host.lines.size(), 1u);
  EXPECT_EQ(p.host.minSteps, "511");
  // The write counters catch what comparing values cannot: a label written again with the same
  // text.
  EXPECT_EQ(p.host.minStepsWrites, 0);
  EXPECT_EQ(p.host.repaints, 0);
  EXPECT_EQ(p.host.diskCountReads, 0);  // typed text is not adopted yet

  // The next press, with the run gone, resets.
  p.s.run.finish();
  // This press reads the 4 disks set before the stop, which the first press left unread.
  p.ctl.reset();
  expectTower(p.s, 4);
}

TEST(Reset, LeavesSelectionAndOtherLabelsAlone) {
  Puzzle p;
  p.s.selection = {true, 2, 3};
  p.host.steps = "12";
  p.host.percent = "38.71";
  p.ctl.reset();
  EXPECT_TRUE(p.s.selection.PegSelected);
  EXPECT_EQ(p.s.selection.SourcePeg, 2);
  EXPECT_EQ(p.s.selection.TargetPeg, 3);
  EXPECT_EQ(p.host.steps, "12");
  EXPECT_EQ(p.host.percent, "38.71");
  // The labels must not be touched at all, not even rewritten with the text they already show.
  EXPECT_EQ(p.host.stepsWrites, 0);
  EXPECT_EQ(p.host.percentWrites, 0);
}

TEST(Reset, WritesMinMovesAndItsLabelForEveryDiskCount) {
  // 2^n - 1 with three pegs, the Frame-Stewart numbers with four; from 10^9
  // on, the label shows two digits and "мд".
  struct Row {
    int disks;
    bool fourPegs;
    // A double holds whole numbers exactly up to 2^53, far above the largest value here, 2^36 - 1,
    // so the test can compare for equality.
    double minMoves;
    const char* label;
  };
  // With four pegs the increments are powers of two, each used once more than the last: from 5,
  // three steps of 4 (9, 13, 17), four of 8 (25 to 49), five of 16, and so on up to eight of 128.
  const Row rows[] = {
      {3, false, 7, "7"},
      {4, false, 15, "15"},
      {5, false, 31, "31"},
      {6, false, 63, "63"},
      {7, false, 127, "127"},
      {8, false, 255, "255"},
      {9, false, 511, "511"},
      {10, false, 1023, "1023"},
      {11, false, 2047, "2047"},
      {12, false, 4095, "4095"},
      {13, false, 8191, "8191"},
      {14, false, 16383, "16383"},
      {15, false, 32767, "32767"},
      {16, false, 65535, "65535"},
      {17, false, 131071, "131071"},
      {18, false, 262143, "262143"},
      {19, false, 524287, "524287"},
      {20, false, 1048575, "1048575"},
      {21, false, 2097151, "2097151"},
      {22, false, 4194303, "4194303"},
      {23, false, 8388607, "8388607"},
      {24, false, 16777215, "16777215"},
      {25, false, 33554431, "33554431"},
      {26, false, 67108863, "67108863"},
      {27, false, 134217727, "134217727"},
      {28, false, 268435455, "268435455"},
      {29, false, 536870911, "536870911"},
      {30, false, 1073741823, "1.1 мд"},
      {31, false, 2147483647, "2.1 мд"},
      {32, false, 4294967295, "4.3 мд"},
      {33, false, 8589934591, "8.6 мд"},
      {34, false, 17179869183, "17 мд"},
      {35, false, 34359738367, "34 мд"},
      {36, false, 68719476735, "69 мд"},
      {3, true, 5, "5"},
      {4, true, 9, "9"},
      {5, true, 13, "13"},
      {6, true, 17, "17"},
      {7, true, 25, "25"},
      {8, true, 33, "33"},
      {9, true, 41, "41"},
      {10, true, 49, "49"},
      {11, true, 65, "65"},
      {12, true, 81, "81"},
      {13, true, 97, "97"},
      {14, true, 113, "113"},
      {15, true, 129, "129"},
      {16, true, 161, "161"},
      {17, true, 193, "193"},
      {18, true, 225, "225"},
      {19, true, 257, "257"},
      {20, true, 289, "289"},
      {21, true, 321, "321"},
      {22, true, 385, "385"},
      {23, true, 449, "449"},
      {24, true, 513, "513"},
      {25, true, 577, "577"},
      {26, true, 641, "641"},
      {27, true, 705, "705"},
      {28, true, 769, "769"},
      {29, true, 897, "897"},
      {30, true, 1025, "1025"},
      {31, true, 1153, "1153"},
      {32, true, 1281, "1281"},
      {33, true, 1409, "1409"},
      {34, true, 1537, "1537"},
      {35, true, 1665, "1665"},
      {36, true, 1793, "1793"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE((r.fourPegs ? "four pegs, n = " : "three pegs, n = ") + std::to_string(r.disks));
    Puzzle p;
    p.host.disks = r.disks;
    // For the three-peg rows this choice changes nothing, as a new puzzle already has three pegs,
    // but it must still reset and write the label.
    p.ctl.choosePegCount(r.fourPegs);
    EXPECT_EQ(p.s.game.MinMoves, r.minMoves);
    EXPECT_EQ(p.host.minSteps, r.label);
  }
}

TEST(Reset, MinimumStepsLabelUsesHostSeparator) {
  Puzzle p;
  p.host.sep = ",";
  // 30 disks give a label with a fraction. Up to 29 the number is written in full, and from 34 on
  // it has no decimals, so the separator would not appear.
  p.host.disks = 30;
  p.ctl.reset();
  EXPECT_EQ(p.host.minSteps, "1,1 мд");
}

// An arrow click of either spin button resets as the reset button does.
TEST(Reset, SpinClickResets) {
  Puzzle p;
  p.setup(5, false);
  p.pressCentre(1);
  p.pressCentre(3);
  // An assertion, because without a move made by hand the check for a zero count below would prove
  // nothing.
  ASSERT_EQ(p.s.game.MoveCount, 1);
  // Set before the arrow click, since the reset takes the new disk count from the host.
  p.host.disks = 6;
  p.ctl.spinArrow();
  expectTower(p.s, 6);
  EXPECT_EQ(p.s.game.MoveCount, 0);
  EXPECT_TRUE(p.host.lines.empty());
}

}  // namespace
}  // namespace hanoi
