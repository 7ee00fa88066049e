/*
 * Checks what a reset rebuilds, what it leaves alone and when it refuses to act. Most tests set
 * fields on a recording host, run the reset through the shared helper, then compare the puzzle
 * state, the move list and the host's labels and counters. Tests that must prove clearing or
 * preservation start from a state filled with junk, because a fresh state could pass without the
 * reset doing anything.
 */
#include "core/reset.h"

#include <gtest/gtest.h>

#include "core/peg_layout.h"
#include "recording_host.h"

namespace hanoi {
namespace {

// A board in some mid-game state with junk everywhere, so a reset must
// actually clear what it is supposed to clear.
PuzzleState scribbled() {
  PuzzleState s;
  for (int p = 1; p <= kPegRows; ++p) {
    // Each slot gets its own nonzero value, such as 203 for peg 2, slot 3, so a slot that was
    // skipped or copied from elsewhere shows up.
    for (int k = 0; k < kPegSlots; ++k) s.peg(p)[static_cast<unsigned>(k)] = 100 * p + k;
  }
  s.DiskCount = 9;
  s.MinMoves = 511.0;
  s.MoveCount = 123;
  s.DiskWidthStep = 1;
  s.ColorStep = 1;
  return s;
}

void expectTower(const PuzzleState& s, int n) {
  EXPECT_EQ(s.count(1), n);
  // Disk 1, the widest, lies in slot 1. For n = 4, slots 1 to 4 must hold 1 to 4 and every later
  // slot 0, so leftovers above the tower fail too.
  for (int k = 1; k < kPegSlots; ++k) EXPECT_EQ(s.peg(1)[static_cast<unsigned>(k)], k <= n ? k : 0) << "slot " << k;
  EXPECT_EQ(s.top(1), n);  // the narrowest disk on top
}

TEST(Reset, ThreePegsBuildsTowerAndKeepsRowFour) {
  PuzzleState s = scribbled();
  const auto row4 = s.peg(4);
  test::RecordingHost host;
  host.diskCount = 7;
  host.list.appendMade(1, 1, 3);
  // Read after the append, so the check below sees only the reset's own effect: one step up, not
  // merely a change.
  const auto generation = host.list.generation();

  test::reset(s, host);

  expectTower(s, 7);
  for (int p : {2, 3}) {
    for (int k = 0; k < kPegSlots; ++k) EXPECT_EQ(s.peg(p)[static_cast<unsigned>(k)], 0) << "peg " << p;
  }
  EXPECT_EQ(s.peg(4), row4);  // not in play: left as it was
  EXPECT_EQ(s.DiskCount, 7);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_EQ(s.MinMoves, 127.0);
  EXPECT_TRUE(host.list.empty());
  EXPECT_EQ(host.list.generation(), generation + 1);
  EXPECT_EQ(host.minSteps, "127");
  EXPECT_EQ(host.repaints, 1);
}

TEST(Reset, FourPegsClearsRowFour) {
  PuzzleState s = scribbled();
  test::RecordingHost host;
  host.fourPegs = true;
  host.diskCount = 6;
  test::reset(s, host);
  expectTower(s, 6);
  for (int p : {2, 3, 4}) {
    for (int k = 0; k < kPegSlots; ++k) EXPECT_EQ(s.peg(p)[static_cast<unsigned>(k)], 0) << "peg " << p;
  }
  // With three pegs six disks would need 2^6 - 1 = 63, so 17 shows that the four-peg count was
  // used.
  EXPECT_EQ(s.MinMoves, 17.0);
  EXPECT_EQ(host.minSteps, "17");
}

TEST(Reset, WidthAndColourStepsForFiveDisks) {
  PuzzleState s;
  test::RecordingHost host;
  test::reset(s, host);
  EXPECT_EQ(s.DiskWidthStep, 12);  // 100 div 8
  EXPECT_EQ(s.ColorStep, 36);      // 255 div 7
  // Each disk is one width step narrower per side than the one below it: 100 - 12 * d gives 88 for
  // disk 1 and 40 for disk 5.
  const int halves[] = {88, 76, 64, 52, 40};
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(kThreePegs.halfWidth(d, s.DiskWidthStep), halves[d - 1]);

  host.fourPegs = true;
  test::reset(s, host);
  EXPECT_EQ(s.DiskWidthStep, 10);  // 80 div 8
  EXPECT_EQ(s.ColorStep, 36);
}

TEST(Reset, LargestTowerFitsAndSteps) {
  PuzzleState s;
  test::RecordingHost host;
  host.diskCount = kMaxDisks;
  test::reset(s, host);
  expectTower(s, 36);
  EXPECT_EQ(s.DiskWidthStep, 2);  // 100 div 39
  EXPECT_EQ(s.ColorStep, 6);      // 255 div 38
}

TEST(Reset, OutOfRangeSettingIsClampedToTheTable) {
  PuzzleState s;
  test::RecordingHost host;
  host.diskCount = 99;
  test::reset(s, host);
  EXPECT_EQ(s.DiskCount, kMaxDisks);
  expectTower(s, kMaxDisks);
  // The same state is used again, so the tower must also shrink from the largest size to the
  // smallest with no old disks left above it.
  host.diskCount = 0;
  test::reset(s, host);
  EXPECT_EQ(s.DiskCount, kMinDisks);
  expectTower(s, kMinDisks);
}

TEST(Reset, DuringARunOnlyRequestsTheStop) {
  PuzzleState s = scribbled();
  s.Run.begin();
  // Copied once the run has begun, as the reference for a peg table that the refused reset must
  // not touch.
  const PuzzleState before = s;
  test::RecordingHost host;
  host.diskCount = 4;
  host.list.appendMade(1, 1, 3);
  host.minSteps = "511";

  test::reset(s, host);

  // The request alone already makes the solver count as idle, which is why the second reset
  // further down goes through.
  EXPECT_TRUE(s.SolverIdle());
  EXPECT_EQ(s.PegTable, before.PegTable);
  EXPECT_EQ(s.DiskCount, 9);
  EXPECT_EQ(s.MoveCount, 123);
  EXPECT_EQ(s.MinMoves, 511.0);
  EXPECT_EQ(host.list.size(), 1u);
  EXPECT_EQ(host.minSteps, "511");
  EXPECT_EQ(host.minStepsWrites, 0);
  EXPECT_EQ(host.repaints, 0);
  // The reset must turn back before it even asks the host for the disk count.
  EXPECT_EQ(host.diskCountReads, 0);

  // The next press, with the run gone, resets.
  test::reset(s, host);
  expectTower(s, 4);
}

TEST(Reset, LeavesSelectionAndOtherLabelsAlone) {
  PuzzleState s;
  s.PegSelected = true;
  s.SourcePeg = 2;
  s.TargetPeg = 3;
  test::RecordingHost host;
  host.steps = "12";
  host.percent = "38.71";
  test::reset(s, host);
  EXPECT_TRUE(s.PegSelected);
  EXPECT_EQ(s.SourcePeg, 2);
  EXPECT_EQ(s.TargetPeg, 3);
  EXPECT_EQ(host.steps, "12");
  EXPECT_EQ(host.percent, "38.71");
  EXPECT_EQ(host.stepsWrites, 0);
  EXPECT_EQ(host.percentWrites, 0);
}

TEST(Reset, MinimumStepsLabelUsesHostSeparator) {
  PuzzleState s;
  test::RecordingHost host;
  host.sep = ",";
  host.diskCount = 30;
  test::reset(s, host);
  // 2^30 - 1 = 1073741823 is above a billion, so the label is shortened and the separator becomes
  // visible.
  EXPECT_EQ(host.minSteps, "1,1 мд");
}

}  // namespace
}  // namespace hanoi
