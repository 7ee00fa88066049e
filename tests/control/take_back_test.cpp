// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Taking back moves made by hand and making them again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/puzzle_test.h"

namespace hanoi {
namespace {

using Texts = std::vector<std::string>;

class TakeBack : public test::PuzzleTest {
 protected:
  void start(bool four = false, int n = 5) { puzzle.setup(n, four); }
  void move(int from, int to) {
    ctl.pressPeg(from);
    ctl.pressPeg(to);
  }
  // The board, peg by peg, bottom first.
  std::vector<std::vector<int>> board() const { return {disks(1), disks(2), disks(3), disks(4)}; }
};

TEST_F(TakeBack, AfterRefusedAttemptsTheListAndStepsStandAsBeforeTheMove) {
  start();
  move(1, 3);
  move(1, 2);
  move(1, 3);  // disk 3 onto disk 5: refused
  move(2, 2);  // refused
  ASSERT_EQ(puzzle.listTexts(), (Texts{"1\tA до C", "2\tA до B", "Oшибка: A до C", "Oшибка: B до B"}));
  ASSERT_EQ(s.game.MoveCount, 4);

  ctl.takeBack();
  EXPECT_EQ(puzzle.listTexts(), Texts{"1\tA до C"});
  EXPECT_EQ(s.game.MoveCount, 1);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "3.226");
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(disks(2).empty());
  EXPECT_EQ(disks(3), std::vector<int>{5});
  EXPECT_EQ(s.game.peg(2)[1], 0);  // the slot left behind is cleared, as by a move by hand

  ctl.takeBack();
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(s.game.MoveCount, 0);
  EXPECT_EQ(host.steps, "0");
  EXPECT_EQ(host.percent, "0");
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(host.faults, 0) << host.firstFault;
}

TEST_F(TakeBack, RedoMakesTheMovesAgainWithTheirEntries) {
  start(true, 4);
  move(1, 2);
  move(1, 4);
  move(2, 4);
  const auto made = board();
  const Texts listed = puzzle.listTexts();
  ctl.takeBack();
  ctl.takeBack();
  ctl.takeBack();
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(host.lines.empty());

  ctl.redo();
  EXPECT_EQ(puzzle.listTexts(), Texts{"1\tA до B"});
  EXPECT_EQ(host.steps, "1");
  ctl.redo();
  ctl.redo();
  EXPECT_EQ(board(), made);
  EXPECT_EQ(puzzle.listTexts(), listed);
  EXPECT_EQ(s.game.MoveCount, 3);
  EXPECT_EQ(host.percent, "33.33");  // 3 of 9

  // Nothing more to make again.
  const int repaints = host.repaints;
  ctl.redo();
  EXPECT_EQ(board(), made);
  EXPECT_EQ(puzzle.listTexts(), listed);
  EXPECT_EQ(host.repaints, repaints);
  EXPECT_EQ(host.faults, 0) << host.firstFault;
}

// A refused attempt is no move: what was taken back can still be made again,
// as the next step (it counts).
TEST_F(TakeBack, RedoAfterARefusedAttemptIsTheNextStep) {
  start();
  move(1, 3);
  move(1, 2);
  ctl.takeBack();
  move(1, 3);  // refused
  ctl.redo();
  EXPECT_EQ(puzzle.listTexts(), (Texts{"1\tA до C", "Oшибка: A до C", "3\tA до B"}));
  EXPECT_EQ(s.game.MoveCount, 3);
  EXPECT_EQ(disks(2), std::vector<int>{4});

  // Taken back again, the refused attempt before it stays.
  ctl.takeBack();
  EXPECT_EQ(puzzle.listTexts(), (Texts{"1\tA до C", "Oшибка: A до C"}));
  EXPECT_EQ(s.game.MoveCount, 2);
}

TEST_F(TakeBack, ANewMoveDropsWhatCouldBeMadeAgain) {
  start();
  move(1, 3);
  move(1, 2);
  ctl.takeBack();
  ctl.takeBack();
  move(1, 2);
  const auto after = board();
  const Texts listed = puzzle.listTexts();
  ASSERT_EQ(listed, Texts{"1\tA до B"});
  ctl.redo();
  EXPECT_EQ(board(), after);
  EXPECT_EQ(puzzle.listTexts(), listed);
  EXPECT_EQ(s.game.MoveCount, 1);

  // What is taken back now is the new move, and only that.
  ctl.takeBack();
  ctl.takeBack();
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(host.lines.empty());
}

TEST_F(TakeBack, TakeBackAndRedoDropAPendingChoice) {
  start();
  move(1, 3);
  ctl.pressPeg(1);
  ASSERT_TRUE(s.selection.PegSelected);
  int repaints = host.repaints;
  ctl.takeBack();
  EXPECT_FALSE(s.selection.PegSelected);
  EXPECT_EQ(host.repaints, repaints + 1);  // the board shown without the outline

  ctl.pressPeg(2);  // a first choice again; B is empty after the take-back
  EXPECT_FALSE(s.selection.PegSelected);
  ctl.pressPeg(1);
  ASSERT_TRUE(s.selection.PegSelected);
  repaints = host.repaints;
  ctl.redo();
  EXPECT_FALSE(s.selection.PegSelected);
  EXPECT_EQ(host.repaints, repaints + 1);
  EXPECT_EQ(disks(3), std::vector<int>{5});

  // The next press is a first choice.
  ctl.pressPeg(3);
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 3);
  EXPECT_EQ(puzzle.listTexts(), Texts{"1\tA до C"});
}

// With nothing to take back or make again the keys do nothing at all: a
// pending choice stays, nothing is repainted or written.
TEST_F(TakeBack, NothingToTakeBackAfterAReset) {
  start();
  move(1, 3);
  move(1, 2);
  ctl.takeBack();  // something to make again, too
  ctl.reset();
  ctl.pressPeg(1);
  const int repaints = host.repaints;
  const int stepsWrites = host.stepsWrites;
  ctl.takeBack();
  ctl.redo();
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(host.repaints, repaints);
  EXPECT_EQ(host.stepsWrites, stepsWrites);
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(s.game.MoveCount, 0);
}

TEST_F(TakeBack, NothingToTakeBackAfterAPegCountChoice) {
  start();
  move(1, 3);
  ctl.choosePegCount(true);
  ctl.takeBack();
  EXPECT_EQ(disks(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(disks(3).empty());
  EXPECT_EQ(s.game.MoveCount, 0);
}

// The moves of a solve run are no moves by hand; nor are those before it.
TEST(TakeBackAfterARun, DoesNothing) {
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    test::Puzzle p;
    p.setup(4, four, /*list=*/true);
    p.ctl.pressPeg(1);
    p.ctl.pressPeg(2);
    p.ctl.takeBack();  // leaves a move to make again
    p.ctl.pressPeg(1);
    p.ctl.pressPeg(3);
    p.solve();
    const Texts listed = p.listTexts();
    const std::int64_t steps = p.s.game.MoveCount;
    const int goal = four ? 4 : 3;
    ASSERT_EQ(p.s.game.count(goal), 4);
    const int repaints = p.host.repaints;
    p.ctl.takeBack();
    p.ctl.redo();
    EXPECT_EQ(p.s.game.count(goal), 4);
    EXPECT_EQ(p.listTexts(), listed);
    EXPECT_EQ(p.s.game.MoveCount, steps);
    EXPECT_EQ(p.host.repaints, repaints);
  }
}

// A stopped run's moves are not taken back either; hand moves after it are.
TEST(TakeBackAfterARun, TakesBackOnlyTheHandMovesAfterAStoppedRun) {
  test::Puzzle p;
  p.setup(5, false, /*list=*/true);
  p.host.atMove(6, [&] { p.ctl.solveOrStop(); });
  p.solve();
  const std::int64_t runSteps = p.s.game.MoveCount;
  ASSERT_GE(runSteps, 6);
  ASSERT_LT(runSteps, 31);
  const Texts listed = p.listTexts();
  // A move by hand: the hint's, which the rule allows wherever the run stopped.
  for (int press = 0; press < 3 && p.s.game.MoveCount == runSteps; ++press) p.ctl.hint();
  ASSERT_EQ(p.s.game.MoveCount, runSteps + 1);
  ASSERT_EQ(p.listTexts().size(), listed.size() + 1);
  p.ctl.takeBack();
  EXPECT_EQ(p.listTexts(), listed);
  EXPECT_EQ(p.s.game.MoveCount, runSteps);
  const int repaints = p.host.repaints;
  p.ctl.takeBack();  // the run's moves stay
  EXPECT_EQ(p.listTexts(), listed);
  EXPECT_EQ(p.s.game.MoveCount, runSteps);
  EXPECT_EQ(p.host.repaints, repaints);
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

// During a run the keys change nothing; right after a stop neither: the
// run's moves are not moves by hand.
TEST(TakeBackDuringARun, DoesNothing) {
  for (const bool stopFirst : {false, true}) {
    SCOPED_TRACE(stopFirst ? "right after a stop" : "while running");
    test::Puzzle p;
    p.setup(6, false, /*list=*/true);
    Texts listed;
    std::int64_t moveCount = 0;
    p.host.atMove(5, [&] {
      if (stopFirst) p.ctl.solveOrStop();
      listed = p.listTexts();
      moveCount = p.s.game.MoveCount;
      p.ctl.takeBack();
      p.ctl.redo();
      EXPECT_EQ(p.listTexts(), listed);
      EXPECT_EQ(p.s.game.MoveCount, moveCount);
    });
    p.solve();
    ASSERT_TRUE(p.host.fired);
    EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
    EXPECT_EQ(p.host.moves.size(), stopFirst ? 5u : 63u);
  }
}

// The file is written only when an entry is selected, and then holds the
// list as it stands after the take-back.
TEST_F(TakeBack, SavesOnlyWhenAnEntryIsSelected) {
  start();
  move(1, 3);
  move(1, 2);
  move(1, 1);
  const auto generation = host.lines.generation();
  ctl.takeBack();
  ctl.redo();
  ctl.takeBack();
  EXPECT_TRUE(host.saves.empty());
  // A shrunk list is a new filling for anything that watches it grow.
  EXPECT_NE(host.lines.generation(), generation);
  ctl.selectListEntry();
  ASSERT_EQ(host.saves.size(), 1u);
  EXPECT_EQ(host.saves.back(), Texts{"1\tA до C"});
}

}  // namespace
}  // namespace hanoi
