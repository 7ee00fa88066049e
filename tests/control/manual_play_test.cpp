// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Play by hand: presses on the board (a click at x, or a key for a peg)
// choose the peg to take from and the peg to put on.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/peg_layout.h"
#include "support/puzzle_test.h"

namespace hanoi {
namespace {

// --- Clicks -------------------------------------------------------------------

class ManualPlay : public test::PuzzleTest {
 protected:
  void reset() { ctl.reset(); }
  void start(bool four = false, int n = 5) {
    host.disks = n;
    ctl.choosePegCount(four);
  }
  // A click on the centre of peg p in the layout now shown.
  void click(int p) { puzzle.pressCentre(p); }
  void move(int from, int to) {
    click(from);
    click(to);
  }
  std::vector<std::string> entries() const { return host.lines.texts(); }
};

// The first press of a choice: on a peg with disks it chooses that peg; on
// an empty peg or outside every peg's zone it chooses nothing (an empty peg
// is still kept as the source). Each repaints once and moves nothing.
TEST(ManualPlayFirstPress, ChoosesOnlyAPegWithDisks) {
  struct Case {
    const char* what;
    int peg;  // pressed at its centre; 0: at x instead
    int x;
    bool chosen;
    int sourcePeg;
  };
  const Case cases[] = {
      {"the tower's peg", 1, 0, true, 1},
      {"an empty peg", 2, 0, false, 2},
      {"outside every zone, before any choice", 0, 50, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Puzzle p;
    p.host.disks = 5;
    p.ctl.choosePegCount(false);
    const int repaints = p.host.repaints;
    if (c.peg > 0)
      p.pressCentre(c.peg);
    else
      p.ctl.pressBoard(c.x);
    EXPECT_EQ(p.s.selection.PegSelected, c.chosen);
    EXPECT_EQ(p.s.selection.SourcePeg, c.sourcePeg);
    EXPECT_EQ(p.s.game.MoveCount, 0);
    EXPECT_TRUE(p.host.lines.empty());
    EXPECT_EQ(p.host.stepsWrites, 0);
    EXPECT_EQ(p.host.repaints, repaints + 1);
  }
}

TEST_F(ManualPlay, LegalMoveMovesTopDiskAndCountsIt) {
  start();
  move(1, 3);
  EXPECT_EQ(entries(), std::vector<std::string>{"1\tA до C"});
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(disks(3), std::vector<int>{5});
  EXPECT_EQ(s.game.peg(1)[5], 0);  // a manual move clears the vacated slot
  EXPECT_EQ(s.game.MoveCount, 1);
  EXPECT_EQ(s.selection.TargetPeg, 3);
  EXPECT_FALSE(s.selection.PegSelected);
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

TEST_F(ManualPlay, SamePegTwiceIsRefusedAndCounted) {
  start();
  move(1, 1);
  EXPECT_EQ(entries(), std::vector<std::string>{"Oшибка: A до A"});
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(s.game.MoveCount, 1);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "3.226");
  EXPECT_FALSE(s.selection.PegSelected);
}

TEST_F(ManualPlay, WiderOntoNarrowerIsRefusedBoardUnchanged) {
  start();
  move(1, 2);  // disk 5 on B
  const auto table = s.game.PegTable;
  const int repaints = host.repaints;
  move(1, 2);  // disk 4 onto disk 5
  EXPECT_EQ(host.lines.text(1), "Oшибка: A до B");
  EXPECT_EQ(s.game.PegTable, table);
  EXPECT_EQ(s.game.MoveCount, 2);
  EXPECT_EQ(host.repaints, repaints + 2);  // one per click
}

TEST_F(ManualPlay, RefusedAttemptsNumberTheFollowingEntries) {
  start();
  move(1, 3);
  move(1, 3);
  move(1, 2);
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до C", "Oшибка: A до C", "3\tA до B"}));
  EXPECT_EQ(host.steps, "3");
  EXPECT_EQ(host.percent, "9.677");  // 300 / 31 = 9.6774..
}

TEST_F(ManualPlay, PercentCanPassAHundred) {
  start(false, 3);  // minimum 7
  for (int i = 0; i < 10; ++i) move(1, 1);
  EXPECT_EQ(host.percent, "142.9");
}

TEST_F(ManualPlay, PercentUsesHostSeparator) {
  host.sep = ",";
  start();
  move(1, 3);
  EXPECT_EQ(host.percent, "3,226");
}

TEST_F(ManualPlay, ClicksOutsideZonesReuseLastPegOfTheRole) {
  start();
  move(1, 3);
  ctl.pressBoard(50);  // left of every zone: source A again
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 1);
  ctl.pressBoard(760);  // right of every zone: target C again
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до C", "Oшибка: A до C"}));
  EXPECT_EQ(host.steps, "2");
}

TEST_F(ManualPlay, FourPegMoves) {
  start(true);
  move(1, 4);
  move(1, 4);
  EXPECT_EQ(entries(), (std::vector<std::string>{"1\tA до D", "Oшибка: A до D"}));
  EXPECT_EQ(disks(4), std::vector<int>{5});
  EXPECT_EQ(host.percent, "15.38");  // 200 / 13 = 15.384..
}

// A pending selection survives the reset.
TEST_F(ManualPlay, SelectionPendingOverResetMovesFromNewTower) {
  start();
  move(1, 2);
  click(1);  // select A (disk 4)
  reset();
  EXPECT_TRUE(s.selection.PegSelected);
  click(2);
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
  EXPECT_EQ(s.game.MoveCount, 1);
}

struct RefusedCase {
  int target;
  const char* entry;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << "target " << c.target; }

// Source B chosen, then a reset empties it: every second click is refused.
class EmptiedSource : public ManualPlay, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(EmptiedSource, SecondClickIsRefusedAndTakesNothing) {
  const auto [target, entry] = GetParam();
  start();
  move(1, 2);
  click(2);  // select B
  reset();
  ASSERT_TRUE(s.selection.PegSelected);
  ASSERT_EQ(s.game.count(2), 0);
  const auto table = s.game.PegTable;

  click(target);

  EXPECT_EQ(entries(), std::vector<std::string>{entry});
  EXPECT_EQ(s.game.PegTable, table);
  EXPECT_EQ(s.game.MoveCount, 1);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "3.226");
  EXPECT_FALSE(s.selection.PegSelected);
}

INSTANTIATE_TEST_SUITE_P(Targets, EmptiedSource,
                         ::testing::Values(RefusedCase{1, "Oшибка: B до A"}, RefusedCase{2, "Oшибка: B до B"},
                                           RefusedCase{3, "Oшибка: B до C"}));

TEST_F(ManualPlay, SecondClickOutsideBeforeAnyTargetDoesNothing) {
  start();
  click(1);
  const auto table = s.game.PegTable;
  const int repaints = host.repaints;
  ctl.pressBoard(760);
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 1);
  EXPECT_EQ(s.selection.TargetPeg, 0);
  EXPECT_EQ(s.game.PegTable, table);
  EXPECT_EQ(s.game.MoveCount, 0);
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(host.stepsWrites + host.percentWrites, 0);
  EXPECT_EQ(host.repaints, repaints);
  // The selection is still usable.
  click(3);
  EXPECT_EQ(entries(), std::vector<std::string>{"1\tA до C"});
}

// Four-peg game leaves pegs remembered as D; then the three-peg layout.
class PegDLeftBehind : public ManualPlay {
 protected:
  void SetUp() override {
    start(true);
    move(1, 4);                 // disk 5 on D; TargetPeg = 4
    ctl.choosePegCount(false);  // row 4 keeps disk 5
  }
};

TEST_F(PegDLeftBehind, PendingSourceDIsDroppedAndClickStartsAnew) {
  s.selection.PegSelected = true;  // D chosen in the four-peg game, still pending
  s.selection.SourcePeg = 4;
  const auto row4 = s.game.peg(4);

  click(2);  // empty B: a first click on it
  EXPECT_FALSE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 2);
  EXPECT_EQ(s.game.MoveCount, 0);
  EXPECT_TRUE(host.lines.empty());

  s.selection.PegSelected = true;
  s.selection.SourcePeg = 4;
  click(1);  // the tower: selected as a new source
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 1);
  EXPECT_EQ(s.game.peg(4), row4);
}

TEST_F(PegDLeftBehind, PendingSourceDWithClickOutsideSelectsNothing) {
  s.selection.PegSelected = true;
  s.selection.SourcePeg = 4;
  const auto table = s.game.PegTable;
  ctl.pressBoard(760);
  EXPECT_FALSE(s.selection.PegSelected);
  EXPECT_EQ(s.game.PegTable, table);
  EXPECT_TRUE(host.lines.empty());
}

TEST_F(PegDLeftBehind, RememberedTargetDIsNotUsed) {
  ASSERT_EQ(s.selection.TargetPeg, 4);
  click(1);
  const int repaints = host.repaints;
  ctl.pressBoard(760);  // outside: the remembered target D is not in play
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(s.game.MoveCount, 0);
  EXPECT_EQ(s.game.count(4), 1);
  EXPECT_EQ(host.repaints, repaints);
}

// --- Keys for pegs ---------------------------------------------------------------

// A key for peg k does exactly what a click in that peg's zone does.
TEST(PegKeys, AKeyActsAsAClickOnItsPeg) {
  const std::vector<int> presses = {1, 3, 1, 3, 2, 2, 3, 2, 4, 1, 4};
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    test::Puzzle byKey, byClick;
    byKey.setup(4, four);
    byClick.setup(4, four);
    for (const int peg : presses) {
      byKey.ctl.pressPeg(peg);
      if (layoutFor(four).inPlay(peg)) byClick.pressCentre(peg);
      ASSERT_EQ(byKey.s.game.PegTable, byClick.s.game.PegTable) << "after peg " << peg;
      ASSERT_EQ(byKey.s.game.MoveCount, byClick.s.game.MoveCount);
      ASSERT_EQ(byKey.s.selection.PegSelected, byClick.s.selection.PegSelected);
      ASSERT_EQ(byKey.s.selection.SourcePeg, byClick.s.selection.SourcePeg);
      ASSERT_EQ(byKey.host.repaints, byClick.host.repaints);
    }
    EXPECT_EQ(byKey.listTexts(), byClick.listTexts());
    EXPECT_EQ(byKey.host.steps, byClick.host.steps);
    EXPECT_EQ(byKey.host.percent, byClick.host.percent);
    EXPECT_FALSE(byKey.listTexts().empty());
  }
}

TEST(PegKeys, AKeyForAPegTheLayoutLacksDoesNothing) {
  test::Puzzle p;
  p.setup(5, false);
  p.ctl.pressPeg(1);  // a pending selection on A
  const PuzzleState before = p.s;
  const int repaints = p.host.repaints;
  for (const int peg : {4, 0, 5, -1}) p.ctl.pressPeg(peg);
  EXPECT_EQ(p.s.game.PegTable, before.game.PegTable);
  EXPECT_EQ(p.s.game.MoveCount, 0);
  EXPECT_TRUE(p.s.selection.PegSelected);
  EXPECT_EQ(p.s.selection.SourcePeg, 1);
  EXPECT_EQ(p.s.selection.TargetPeg, 0);
  EXPECT_EQ(p.host.repaints, repaints);
  EXPECT_TRUE(p.host.lines.empty());
}

// --- During a run ------------------------------------------------------------------

// The run owns the board: presses by mouse or key during it change nothing.
// A stop ends the run in its own handler, so presses right after it, among
// the same events, play by hand on the board where the run stopped.
TEST(PressesDuringARun, AreIgnored) {
  test::Puzzle p;
  p.setup(6, false, /*list=*/true);
  std::vector<std::string> listed;
  Selection selection;
  std::int64_t moveCount = 0;
  p.host.atMove(5, [&] {
    listed = p.listTexts();
    moveCount = p.s.game.MoveCount;
    for (const int x : {203, 406, 609, 50}) p.ctl.pressBoard(x);
    for (const int peg : {1, 2, 3}) p.ctl.pressPeg(peg);
    selection = p.s.selection;
    EXPECT_EQ(p.listTexts(), listed);
    EXPECT_EQ(p.s.game.MoveCount, moveCount);
  });
  p.solve();
  ASSERT_TRUE(p.host.fired);
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
  EXPECT_FALSE(selection.PegSelected);
  EXPECT_EQ(selection.SourcePeg, 0);
  EXPECT_EQ(p.host.moves.size(), 63u);
}

TEST(PressesRightAfterAStop, PlayByHand) {
  test::Puzzle p;
  p.setup(6, false, /*list=*/true);
  p.host.atMove(5, [&] {
    p.ctl.solveOrStop();
    // Five moves into six disks, A still holds its three widest: a press
    // there chooses it, as on any board by hand.
    p.ctl.pressPeg(1);
    EXPECT_TRUE(p.s.selection.PegSelected);
    EXPECT_EQ(p.s.selection.SourcePeg, 1);
  });
  p.solve();
  ASSERT_TRUE(p.host.fired);
  EXPECT_EQ(p.host.moves.size(), 5u);
  EXPECT_TRUE(p.s.selection.PegSelected);
}

}  // namespace
}  // namespace hanoi
