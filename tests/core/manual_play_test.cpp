/*
 * Plays the puzzle through simulated clicks and checks what the board and its surroundings show
 * afterwards. An X coordinate is first turned into a peg; clicks then work in pairs, the first
 * choosing the source and the second the target, and a completed pair adds a list entry and a step
 * whether the move is made or refused. The outcome is spread over the puzzle state and the
 * recording host, so the tests read both. The layout and disk count are set on the host and take
 * effect through a reset, which has to come before the first click. Remembered pegs and a pending
 * selection outlast a reset, and the later tests build on that.
 */
#include "core/manual_play.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/peg_layout.h"
#include "core/reset.h"
#include "recording_host.h"

namespace hanoi {
namespace {

// --- Click zones ------------------------------------------------------------

struct ZoneCase {
  bool four;
  int x;
  // The expected peg, counted from 1; 0 means that X lies in no zone.
  int peg;
};

// Stock width 815: three pegs 103<X<303, 306<X<506, 509<X<709;
// four pegs 83<X<243, 246<X<406, 409<X<569, 572<X<732 (both ends strict).
const ZoneCase kStockZones[] = {
    {false, 0, 0},   {false, 103, 0}, {false, 104, 1}, {false, 203, 1}, {false, 302, 1},
    {false, 303, 0}, {false, 305, 0}, {false, 306, 0}, {false, 307, 2}, {false, 505, 2},
    {false, 506, 0}, {false, 509, 0}, {false, 510, 3}, {false, 708, 3}, {false, 709, 0},
    {false, 815, 0}, {true, 83, 0},   {true, 84, 1},   {true, 242, 1},  {true, 243, 0},
    {true, 246, 0},  {true, 247, 2},  {true, 405, 2},  {true, 406, 0},  {true, 409, 0},
    {true, 410, 3},  {true, 568, 3},  {true, 569, 0},  {true, 572, 0},  {true, 573, 4},
    {true, 731, 4},  {true, 732, 0},  {true, -5, 0},
};

// The zones are centred on multiples of the peg spacing. With three pegs 815 / 4 gives 203, and
// 100 to each side makes 103 to 303; with four, 815 / 5 gives 163, and 80 to each side makes 83 to
// 243. Rows sit on both sides of the limits, since the limits themselves belong to no peg.
TEST(PegUnderPointer, StockWidthZoneBoundaries) {
  for (const ZoneCase& c : kStockZones) {
    EXPECT_EQ(pegUnderPointer(c.x, layoutFor(c.four), kStockBoardWidth), c.peg)
        << (c.four ? "four" : "three") << " pegs, X = " << c.x;
  }
}

TEST(PegUnderPointer, LaterPegWinsWhereZonesOverlap) {
  // Width 400, three pegs: q = 100, zones 0..200, 100..300, 200..400.
  EXPECT_EQ(pegUnderPointer(50, kThreePegs, 400), 1);
  // 150 lies in the zones of pegs 1 and 2, and 250 in those of pegs 2 and 3; the higher number is
  // expected both times.
  EXPECT_EQ(pegUnderPointer(150, kThreePegs, 400), 2);
  EXPECT_EQ(pegUnderPointer(250, kThreePegs, 400), 3);
}

// --- Clicks -------------------------------------------------------------------

class ManualPlay : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no selection or remembered peg leaks from
  // one test into the next.
  PuzzleState s;
  test::RecordingHost host;

  void reset() { test::reset(s, host); }
  // The host has to be set up before the reset, which lays out the tower from it.
  void start(bool four = false, int n = 5) {
    host.fourPegs = four;
    host.diskCount = n;
    reset();
  }
  // A click on the centre of peg p in the layout now shown.
  void click(int p) { test::click(s, host, p * layoutFor(host.fourPegs).spacing(host.width)); }
  // Needs a board without a pending selection; otherwise the first click would be taken as the
  // target and the second would begin a new pair.
  void move(int from, int to) {
    click(from);
    click(to);
  }
  std::vector<std::string> entries() const { return host.list.texts(); }
  // Disks of peg p from the bottom up. Slot 0 of a row is the count, so reading starts at slot 1,
  // and anything left in slots above the count is not shown.
  std::vector<int> disks(int p) const {
    std::vector<int> out;
    for (int k = 1; k <= s.count(p); ++k) out.push_back(s.peg(p)[static_cast<unsigned>(k)]);
    return out;
  }
};

TEST_F(ManualPlay, FirstClickOnEmptyPegSelectsNothing) {
  start();
  // Taken after start(), so that repaints caused by the reset do not enter the comparison.
  const int repaints = host.repaints;
  click(2);
  EXPECT_FALSE(s.PegSelected);
  // The peg is remembered as the source although nothing is selected, so SourcePeg alone does not
  // tell whether a selection is pending.
  EXPECT_EQ(s.SourcePeg, 2);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_TRUE(host.list.empty());
  EXPECT_EQ(host.stepsWrites, 0);
  EXPECT_EQ(host.repaints, repaints + 1);
}

TEST_F(ManualPlay, FirstClickOnTowerSelectsIt) {
  start();
  const int repaints = host.repaints;
  click(1);
  EXPECT_TRUE(s.PegSelected);
  EXPECT_EQ(s.SourcePeg, 1);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_EQ(host.repaints, repaints + 1);
}

TEST_F(ManualPlay, LegalMoveMovesTopDiskAndCountsIt) {
  start();
  move(1, 3);
  EXPECT_EQ(entries(), std::vector<std::string>{"1\tA до C"});
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4}));
  // Disk 5 is the narrowest of five and lies on top, so it is the one that moves.
  EXPECT_EQ(disks(3), std::vector<int>{5});
  // Read from the row itself, because disks() stops at the count and would not show a leftover.
  EXPECT_EQ(s.peg(1)[5], 0);  // a manual move clears the vacated slot
  EXPECT_EQ(s.MoveCount, 1);
  EXPECT_EQ(s.TargetPeg, 3);
  EXPECT_FALSE(s.PegSelected);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "3.226");  // 1 of 31
}

TEST_F(ManualPlay, NarrowerOntoWiderIsLegal) {
  start();
  move(1, 2);  // disk 5
  move(1, 3);  // disk 4
  move(2, 3);  // disk 5 onto 4
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до B", "2\tA до C", "3\tB до C"}));
  EXPECT_EQ(disks(3), (std::vector<int>{4, 5}));
  EXPECT_TRUE(disks(2).empty());
}

// A refused attempt costs a step: the count, the steps field and the percent move on as for a made
// one, while the disks stay.
TEST_F(ManualPlay, SamePegTwiceIsRefusedAndCounted) {
  start();
  move(1, 1);
  EXPECT_EQ(entries(), std::vector<std::string>{"Oшибка: A до A"});
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(s.MoveCount, 1);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "3.226");
  EXPECT_FALSE(s.PegSelected);
}

TEST_F(ManualPlay, WiderOntoNarrowerIsRefusedBoardUnchanged) {
  start();
  move(1, 2);  // disk 5 on B
  // A copy of all rows, taken after the legal move, so that the comparison below covers every slot
  // and not only the counts.
  const auto table = s.PegTable;
  const int repaints = host.repaints;
  move(1, 2);  // disk 4 onto disk 5
  // Entries are counted from 0, so this is the second one.
  EXPECT_EQ(host.list.text(1), "Oшибка: A до B");
  EXPECT_EQ(s.PegTable, table);
  EXPECT_EQ(s.MoveCount, 2);
  EXPECT_EQ(host.repaints, repaints + 2);  // one per click
}

TEST_F(ManualPlay, RefusedAttemptsNumberTheFollowingEntries) {
  start();
  move(1, 3);
  move(1, 3);
  move(1, 2);
  // The step number is the count of attempts. The refused one takes number 2 without showing it,
  // so the next made move is entered as 3.
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до C", "Oшибка: A до C", "3\tA до B"}));
  EXPECT_EQ(host.steps, "3");
  EXPECT_EQ(host.percent, "9.677");  // 300 / 31 = 9.6774..
}

TEST_F(ManualPlay, PercentCanPassAHundred) {
  start(false, 3);  // minimum 7
  for (int i = 0; i < 10; ++i) move(1, 1);
  // The percent relates attempts to the least number of moves: 10 of 7 is 142.857.., or 142.9 to
  // four digits.
  EXPECT_EQ(host.percent, "142.9");
}

TEST_F(ManualPlay, PercentUsesHostSeparator) {
  // Set before the first move, since the percent text is written when a move is completed.
  host.sep = ",";
  start();
  move(1, 3);
  EXPECT_EQ(host.percent, "3,226");
}

TEST_F(ManualPlay, ClicksOutsideZonesReuseLastPegOfTheRole) {
  start();
  move(1, 3);
  test::click(s, host, 50);  // left of every zone: source A again
  EXPECT_TRUE(s.PegSelected);
  EXPECT_EQ(s.SourcePeg, 1);
  // C is the target remembered from the first move. Disk 4 would land on disk 5 there, so the
  // reused pair is refused but still counted.
  test::click(s, host, 760);  // right of every zone: target C again
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до C", "Oшибка: A до C"}));
  EXPECT_EQ(host.steps, "2");
}

TEST_F(ManualPlay, FourPegMoves) {
  start(true);
  move(1, 4);
  move(1, 4);
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до D", "Oшибка: A до D"}));
  EXPECT_EQ(disks(4), std::vector<int>{5});
  // Five disks need 13 moves with four pegs, against 31 with three, so two attempts already make
  // 15.38.
  EXPECT_EQ(host.percent, "15.38");  // 200 / 13 = 15.384..
}

// A pending selection survives the reset.
TEST_F(ManualPlay, SelectionPendingOverResetMovesFromNewTower) {
  start();
  move(1, 2);
  // At this moment the top of A is disk 4; the reset then rebuilds the tower under the selection.
  click(1);  // select A (disk 4)
  reset();
  EXPECT_TRUE(s.PegSelected);
  click(2);
  // The reset has emptied the list and restarted the count, so the move is number 1, and it takes
  // disk 5, the top of the new tower.
  EXPECT_EQ(entries(), std::vector<std::string>{"1\tA до B"});
  EXPECT_EQ(disks(2), std::vector<int>{5});
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ManualPlay, SelectionPendingOverResetRefusedOnSamePeg) {
  start();
  click(1);
  reset();
  click(1);
  EXPECT_EQ(entries(), std::vector<std::string>{"Oшибка: A до A"});
  EXPECT_EQ(s.MoveCount, 1);
}

// A second click and the entry it must leave, for a source that no longer holds a disk.
struct RefusedCase {
  int target;
  const char* entry;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << "target " << c.target; }

// Source B chosen, then a reset empties it: every second click is refused.
class EmptiedSource : public ManualPlay, public ::testing::WithParamInterface<RefusedCase> {};

// The emptied source must not be read as if it still had a top disk. The attempt is refused for
// every target, yet counted like any other refused move.
TEST_P(EmptiedSource, SecondClickIsRefusedAndTakesNothing) {
  const auto [target, entry] = GetParam();
  start();
  move(1, 2);
  click(2);  // select B
  reset();
  // These two checks guard the setup: without a pending selection on an empty B, the click below
  // would test something else.
  ASSERT_TRUE(s.PegSelected);
  ASSERT_EQ(s.count(2), 0);
  const auto table = s.PegTable;

  click(target);

  EXPECT_EQ(entries(), std::vector<std::string>{entry});
  EXPECT_EQ(s.PegTable, table);
  EXPECT_EQ(s.MoveCount, 1);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "3.226");
  EXPECT_FALSE(s.PegSelected);
}

// The targets cover the full tower, the source itself and another empty peg.
INSTANTIATE_TEST_SUITE_P(Targets, EmptiedSource,
                         ::testing::Values(RefusedCase{1, "Oшибка: B до A"}, RefusedCase{2, "Oшибка: B до B"},
                                           RefusedCase{3, "Oшибка: B до C"}));

TEST_F(ManualPlay, FirstClickOutsideBeforeAnyChoiceSelectsNothing) {
  start();
  const int repaints = host.repaints;
  test::click(s, host, 50);
  EXPECT_FALSE(s.PegSelected);
  // 0 stands for no peg chosen yet, so there is no earlier source for the click to fall back on.
  EXPECT_EQ(s.SourcePeg, 0);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_EQ(host.repaints, repaints + 1);
}

TEST_F(ManualPlay, SecondClickOutsideBeforeAnyTargetDoesNothing) {
  start();
  click(1);
  const auto table = s.PegTable;
  const int repaints = host.repaints;
  // No target has been used yet, so there is nothing to fall back on. The click is ignored and the
  // first half of the pair stays pending.
  test::click(s, host, 760);
  EXPECT_TRUE(s.PegSelected);
  EXPECT_EQ(s.SourcePeg, 1);
  EXPECT_EQ(s.TargetPeg, 0);
  EXPECT_EQ(s.PegTable, table);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_TRUE(host.list.empty());
  // Neither counter can be negative, so a sum of 0 means that neither field was written.
  EXPECT_EQ(host.stepsWrites + host.percentWrites, 0);
  // Unlike an empty first click, an ignored second click does not even repaint.
  EXPECT_EQ(host.repaints, repaints);
  // The selection is still usable.
  click(3);
  EXPECT_EQ(entries(), std::vector<std::string>{"1\tA до C"});
}

// Four-peg game leaves pegs remembered as D; then the three-peg layout.
class PegDLeftBehind : public ManualPlay {
 protected:
  // Leaves the state that the tests below start from: three pegs shown, D remembered as the
  // target, and one disk still recorded in row 4.
  void SetUp() override {
    start(true);
    move(1, 4);  // disk 5 on D; TargetPeg = 4
    host.fourPegs = false;
    reset();     // row 4 keeps disk 5
  }
};

TEST_F(PegDLeftBehind, PendingSourceDIsDroppedAndClickStartsAnew) {
  // Set by hand, because D can no longer be clicked once three pegs are shown.
  s.PegSelected = true;  // D chosen in the four-peg game, still pending
  s.SourcePeg = 4;
  const auto row4 = s.peg(4);

  click(2);  // empty B: a first click on it
  EXPECT_FALSE(s.PegSelected);
  EXPECT_EQ(s.SourcePeg, 2);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_TRUE(host.list.empty());

  // The click before has dropped the selection, so it is set up again for the case where the
  // clicked peg holds disks.
  s.PegSelected = true;
  s.SourcePeg = 4;
  click(1);  // the tower: selected as a new source
  EXPECT_TRUE(s.PegSelected);
  EXPECT_EQ(s.SourcePeg, 1);
  // Dropping the selection must leave the hidden row alone, including the disk recorded in it.
  EXPECT_EQ(s.peg(4), row4);
}

TEST_F(PegDLeftBehind, PendingSourceDWithClickOutsideSelectsNothing) {
  s.PegSelected = true;
  s.SourcePeg = 4;
  const auto table = s.PegTable;
  test::click(s, host, 760);
  // The click names no peg, and D may not serve as the fallback source, so the board ends with no
  // selection at all.
  EXPECT_FALSE(s.PegSelected);
  EXPECT_EQ(s.PegTable, table);
  EXPECT_TRUE(host.list.empty());
}

TEST_F(PegDLeftBehind, RememberedTargetDIsNotUsed) {
  // The test rests on D still being remembered; without it the click outside would be ignored for
  // another reason.
  ASSERT_EQ(s.TargetPeg, 4);
  click(1);
  const int repaints = host.repaints;
  test::click(s, host, 760);  // outside: the remembered target D is not in play
  EXPECT_TRUE(s.PegSelected);
  EXPECT_TRUE(host.list.empty());
  EXPECT_EQ(s.MoveCount, 0);
  // Had D been used, disk 5 from the new tower would have been tried on a row that already holds a
  // disk 5.
  EXPECT_EQ(s.count(4), 1);
  EXPECT_EQ(host.repaints, repaints);
}

}  // namespace
}  // namespace hanoi
