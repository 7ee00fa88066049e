// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The hint: H chooses the peg to take from, or makes the move, of a way to
// the solve button's goal.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/disk_places.h"
#include "core/four_peg_way.h"
#include "support/puzzle_test.h"
#include "support/way_lengths.h"

namespace hanoi {
namespace {

using Texts = std::vector<std::string>;
using test::Places;
using test::WayLengths;

Places placesOf(const PuzzleState& s) {
  Places out(static_cast<std::size_t>(s.game.DiskCount), 0);
  for (int p = 1; p <= s.metrics.layout().pegs; ++p)
    for (int k = 1; k <= s.game.count(p); ++k) out[static_cast<std::size_t>(s.game.peg(p)[k] - 1)] = p;
  return out;
}

// Lays the disks on the pegs in play as `places` says, the widest at the bottom.
void lay(PuzzleState& s, const Places& places) {
  const int pegs = s.metrics.layout().pegs;
  for (int p = 1; p <= pegs; ++p) s.game.peg(p).fill(0);
  for (std::size_t i = 0; i < places.size(); ++i) {
    auto& row = s.game.peg(places[i]);
    row[static_cast<std::size_t>(++row[0])] = static_cast<std::int32_t>(i + 1);
  }
}

Places randomPlaces(std::mt19937& rng, int n, int pegs) {
  std::uniform_int_distribution<int> peg(1, pegs);
  Places out(static_cast<std::size_t>(n));
  for (int& p : out) p = peg(rng);
  return out;
}

bool atGoal(const PuzzleState& s) { return s.game.count(s.metrics.layout().pegs) == s.game.DiskCount; }

// Presses H until a move is made (at most three presses: drop a choice,
// choose, move); the moves made counted by the step counter.
void hintMove(test::Puzzle& p) {
  const std::int64_t before = p.s.game.MoveCount;
  for (int press = 0; press < 3 && p.s.game.MoveCount == before; ++press) p.ctl.hint();
}

// --- What H does with the choice of a peg -------------------------------------

class Hint : public test::PuzzleTest {};

TEST_F(Hint, ChoosesThePegToTakeFromAsAFirstPress) {
  puzzle.setup(4, false);  // the first move of four disks: A to B
  int repaints = host.repaints;
  ctl.hint();
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 1);
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(s.game.MoveCount, 0);
  EXPECT_EQ(host.stepsWrites, 0);
  EXPECT_EQ(host.repaints, repaints + 1);  // with the outline

  repaints = host.repaints;
  ctl.hint();
  EXPECT_FALSE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.TargetPeg, 2);
  EXPECT_EQ(puzzle.listTexts(), Texts{"1\tA до B"});
  EXPECT_EQ(s.game.count(2), 1);
  EXPECT_EQ(host.steps, "1");
  EXPECT_EQ(host.percent, "6.667");  // 1 of 15
  EXPECT_EQ(host.repaints, repaints + 1);
  EXPECT_EQ(host.faults, 0) << host.firstFault;
}

TEST_F(Hint, DropsAnotherChoiceWithoutAnEntry) {
  puzzle.setup(5, false);
  ctl.pressPeg(1);
  ctl.pressPeg(2);  // A to B; the way now goes on with B to C
  ctl.pressPeg(1);  // A chosen
  const Texts listed = puzzle.listTexts();
  ctl.hint();
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 2);
  EXPECT_EQ(puzzle.listTexts(), listed);
  EXPECT_EQ(s.game.MoveCount, 1);
  ctl.hint();
  EXPECT_EQ(puzzle.listTexts(), (Texts{"1\tA до B", "2\tB до C"}));
}

// A chosen peg that has nothing to move, or lies outside the layout, is
// dropped as any other.
TEST_F(Hint, DropsAChoiceLeftOnPegD) {
  puzzle.setup(3, true);
  ctl.pressPeg(1);
  ctl.pressPeg(4);
  ctl.pressPeg(4);  // D chosen
  ctl.choosePegCount(false);
  ctl.hint();
  EXPECT_TRUE(s.selection.PegSelected);
  EXPECT_EQ(s.selection.SourcePeg, 1);
  EXPECT_TRUE(host.lines.empty());
  ctl.hint();
  EXPECT_EQ(puzzle.listTexts(), Texts{"1\tA до C"});
}

TEST_F(Hint, AHintedMoveCanBeTakenBackAndDropsWhatCouldBeMadeAgain) {
  puzzle.setup(5, false);
  ctl.pressPeg(1);
  ctl.pressPeg(2);
  ctl.takeBack();
  hintMove(puzzle);  // A to C
  ctl.redo();        // the move taken back no longer follows
  EXPECT_EQ(puzzle.listTexts(), Texts{"1\tA до C"});
  ctl.takeBack();
  EXPECT_TRUE(host.lines.empty());
  EXPECT_EQ(s.game.count(1), 5);
}

// At the goal there is no hint: nothing changes, a pending choice stays.
TEST(HintAtTheGoal, DoesNothing) {
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    test::Puzzle puzzle;
    PuzzleState& s = puzzle.s;
    test::RecordingHost& host = puzzle.host;
    Controller<ControlHost>& ctl = puzzle.ctl;
    puzzle.setup(4, four, /*list=*/true);
    puzzle.solve();
    ASSERT_TRUE(atGoal(s));
    const Texts listed = puzzle.listTexts();
    ctl.hint();
    EXPECT_FALSE(s.selection.PegSelected);
    ctl.pressPeg(four ? 4 : 3);
    ASSERT_TRUE(s.selection.PegSelected);
    const int repaints = host.repaints;
    ctl.hint();
    ctl.hint();
    EXPECT_TRUE(s.selection.PegSelected);
    EXPECT_EQ(host.repaints, repaints);
    EXPECT_EQ(puzzle.listTexts(), listed);
  }
}

TEST(HintDuringARun, DoesNothing) {
  test::Puzzle p;
  p.setup(6, true, /*list=*/true);
  Texts listed;
  p.host.atMove(5, [&] {
    listed = p.listTexts();
    for (int i = 0; i < 4; ++i) p.ctl.hint();
    EXPECT_FALSE(p.s.selection.PegSelected);
    EXPECT_EQ(p.listTexts(), listed);
  });
  p.solve();
  ASSERT_TRUE(p.host.fired);
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
  EXPECT_EQ(p.host.moves.size(), 17u);
}

// A stop ends the run in its own handler: a hint right after it, among the
// same events, goes on by hand from where the run stopped, along the run's way.
TEST(HintRightAfterAStop, GoesOnAlongTheRunsWay) {
  test::Puzzle whole;
  whole.setup(6, true, /*list=*/true);
  whole.solve();
  const Texts runLines = whole.listTexts();
  ASSERT_EQ(runLines.size(), 17u);

  test::Puzzle p;
  p.setup(6, true, /*list=*/true);
  p.host.atMove(5, [&] {
    p.ctl.solveOrStop();
    for (int i = 0; i < 4; ++i) p.ctl.hint();  // two moves, each a choice and a move
  });
  p.solve();
  ASSERT_TRUE(p.host.fired);
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
  EXPECT_EQ(p.s.game.MoveCount, 7);
  EXPECT_EQ(p.listTexts(), Texts(runLines.begin(), runLines.begin() + 7));
}

// --- From the reset board: the solve run's own way ----------------------------

struct Board {
  bool four;
  int disks;
};
std::string boardName(const ::testing::TestParamInfo<Board>& info) {
  return std::to_string(info.param.disks) + (info.param.four ? "_disks_four_pegs" : "_disks_three_pegs");
}

class FromTheResetBoard : public ::testing::TestWithParam<Board> {};

TEST_P(FromTheResetBoard, HintsListWhatTheSolveRunLists) {
  const auto [four, n] = GetParam();
  test::Puzzle run;
  run.setup(n, four, /*list=*/true);
  run.solve();
  const Texts solution = run.listTexts();
  ASSERT_FALSE(solution.empty());

  test::Puzzle hand;
  hand.setup(n, four);
  for (std::size_t press = 0; press < 2 * solution.size() + 2 && !atGoal(hand.s); ++press) hand.ctl.hint();
  EXPECT_TRUE(atGoal(hand.s));
  EXPECT_EQ(hand.listTexts(), solution);
  EXPECT_EQ(hand.host.steps, run.host.steps);
  EXPECT_EQ(hand.host.percent, "100");
  EXPECT_EQ(hand.host.faults, 0) << hand.host.firstFault;
}

INSTANTIATE_TEST_SUITE_P(ThreePegs, FromTheResetBoard,
                         ::testing::Values(Board{false, 3}, Board{false, 4}, Board{false, 5}, Board{false, 8},
                                           Board{false, 11}),
                         boardName);
INSTANTIATE_TEST_SUITE_P(FourPegs, FromTheResetBoard,
                         ::testing::Values(Board{true, 3}, Board{true, 4}, Board{true, 5}, Board{true, 6},
                                           Board{true, 7}, Board{true, 9}, Board{true, 10}, Board{true, 11},
                                           Board{true, 14}, Board{true, 16}, Board{true, 22}, Board{true, 29},
                                           Board{true, 36}),
                         boardName);

// A move off the run's way, taken back: the hint goes on with the run's way,
// and the list ends as the run's.
TEST(HintBackOnTheRunsWay, ListsWhatTheRunLists) {
  for (const int n : {8, 12}) {
    SCOPED_TRACE(std::to_string(n) + " disks");
    test::Puzzle run;
    run.setup(n, true, /*list=*/true);
    run.solve();
    test::Puzzle hand;
    hand.setup(n, true);
    for (int i = 0; i < 7; ++i) hintMove(hand);
    // Some move the rule allows other than the run's next one.
    const Texts solution = run.listTexts();
    const std::int64_t steps = hand.s.game.MoveCount;
    const Game& g = hand.s.game;
    bool off = false;
    for (int from = 1; from <= 4 && !off; ++from) {
      for (int to = 1; to <= 4 && !off; ++to) {
        if (from == to || g.count(from) == 0 || (g.count(to) > 0 && g.top(to) > g.top(from))) continue;
        hand.ctl.pressPeg(from);
        hand.ctl.pressPeg(to);
        off = hand.listTexts().back() != solution[static_cast<std::size_t>(steps)];
        if (!off) hand.ctl.takeBack();
      }
    }
    ASSERT_TRUE(off);
    ASSERT_EQ(g.MoveCount, steps + 1);
    hand.ctl.takeBack();
    for (int press = 0; press < 4000 && !atGoal(hand.s); ++press) hand.ctl.hint();
    EXPECT_EQ(hand.listTexts(), solution);
  }
}

// --- From any position ------------------------------------------------------------

class FromAnyPosition : public ::testing::TestWithParam<Board> {};

// Each hinted move lies on a shortest way, also when another peg was chosen
// first; pressed on and on, H reaches the goal in the least number of moves.
TEST_P(FromAnyPosition, EveryHintedMoveIsOnAShortestWay) {
  const auto [four, n] = GetParam();
  const int pegs = four ? 4 : 3;
  const WayLengths wayLength(pegs, n);
  std::mt19937 rng(static_cast<unsigned>(1000 * pegs + n));
  std::uniform_int_distribution<int> anyPeg(1, pegs);

  test::Puzzle p;
  p.setup(n, four);
  for (int trial = 0; trial < 40; ++trial) {
    const Places start = randomPlaces(rng, n, pegs);
    lay(p.s, start);
    p.s.selection.PegSelected = false;
    if (trial % 2 == 1) p.ctl.pressPeg(anyPeg(rng));  // a choice of H's own or another
    const int d = wayLength(start);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(d) + " moves from the goal");
    if (d == 0) {
      const auto steps = p.s.game.MoveCount;
      p.ctl.hint();
      EXPECT_EQ(p.s.game.MoveCount, steps);
      continue;
    }
    const auto steps = p.s.game.MoveCount;
    hintMove(p);
    ASSERT_EQ(p.s.game.MoveCount, steps + 1);
    EXPECT_EQ(p.listTexts().back().substr(0, std::to_string(steps + 1).size() + 1), std::to_string(steps + 1) + "\t");
    EXPECT_EQ(wayLength(placesOf(p.s)), d - 1);

    if (trial % 8 == 0) {  // and on to the goal
      const auto before = p.s.game.MoveCount;
      for (int press = 0; press < 2 * d + 2 && !atGoal(p.s); ++press) p.ctl.hint();
      EXPECT_TRUE(atGoal(p.s));
      EXPECT_EQ(p.s.game.MoveCount - before, d - 1);
    }
  }
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

INSTANTIATE_TEST_SUITE_P(ThreePegs, FromAnyPosition,
                         ::testing::Values(Board{false, 3}, Board{false, 4}, Board{false, 5}, Board{false, 6},
                                           Board{false, 7}, Board{false, 8}),
                         boardName);
INSTANTIATE_TEST_SUITE_P(FourPegs, FromAnyPosition,
                         ::testing::Values(Board{true, 3}, Board{true, 4}, Board{true, 5}, Board{true, 6},
                                           Board{true, 7}, Board{true, 8}, Board{true, 9}, Board{true, 10}),
                         boardName);

// With more disks on four pegs H still reaches the goal, never meeting a
// position twice, within the length of its way from the start.
class ManyDisksOnFourPegs : public ::testing::TestWithParam<int> {};

TEST_P(ManyDisksOnFourPegs, HReachesTheGoalWithoutRepeatingAPosition) {
  const int n = GetParam();
  std::mt19937 rng(static_cast<unsigned>(n));
  test::Puzzle p;
  p.setup(n, true);
  for (int trial = 0; trial < 3; ++trial) {
    const Places start = randomPlaces(rng, n, 4);
    lay(p.s, start);
    const auto places = diskPlacesOf(p.s.game, 4);
    ASSERT_TRUE(places.has_value());
    const std::int64_t length = fourPegWayLength(*places, 4);
    const std::int64_t before = p.s.game.MoveCount;
    std::set<Places> seen{start};
    bool repeated = false;
    for (std::int64_t press = 0; press < 2 * length + 2 && !atGoal(p.s); ++press) {
      const auto steps = p.s.game.MoveCount;
      p.ctl.hint();
      if (p.s.game.MoveCount != steps) repeated |= !seen.insert(placesOf(p.s)).second;
    }
    EXPECT_TRUE(atGoal(p.s)) << "trial " << trial;
    EXPECT_FALSE(repeated) << "trial " << trial;
    EXPECT_LE(p.s.game.MoveCount - before, length);
    for (const std::string& entry : p.listTexts()) ASSERT_EQ(entry.find("Oшибка"), std::string::npos) << entry;
  }
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

INSTANTIATE_TEST_SUITE_P(Disks, ManyDisksOnFourPegs, ::testing::Values(11, 12, 13, 15, 17, 20));

}  // namespace
}  // namespace hanoi
