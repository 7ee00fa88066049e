// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The controller checked against an independent model of the puzzle: long
// random sequences of every user action, also between a run's steps,
// compared after each action. A failure is shrunk and printed as a test.
// HANOI_MODEL_SEED replays a seed; HANOI_MODEL_ACTIONS sets how many actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/stats_text.h"
#include "model_check.h"
#include "model_hint.h"
#include "model_puzzle.h"
#include "model_random_actions.h"
#include "model_shrink.h"
#include "model_solutions.h"
#include "model_texts.h"
#include "support/frame_stewart.h"

namespace hanoi::test::model {
namespace {

// --- The model's own texts and solutions -------------------------------------------

TEST(ModelTexts, FollowTheWrittenExamples) {
  // A row pairs a text the model made with the text written out by hand. The cases mix
  // percentages, seconds, minimum counts and list entries, so a row keeps only the two finished
  // strings.
  struct Case {
    std::string got, want;
  };
  // 2^n - 1 is the least number of moves for n disks on three pegs. The shift for 36 starts from a
  // 64-bit one because the result does not fit in an int; those for 19 and 20 do fit.
  const std::int64_t m19 = (1 << 19) - 1, m20 = (1 << 20) - 1, m36 = (std::int64_t{1} << 36) - 1;
  // Percentages keep four significant digits: 7 of 31 is 22.580..., shown as 22.58. The rows for
  // 19 and 20 disks lie on either side of a change of notation: one move of 524287 is 0.0001907
  // per cent, still in plain digits, while one of 1048575 is 9.537E-05. At the upper end 1000 of 7
  // is 14285.7, which has five digits before the point and so becomes 1.429E04.
  const std::vector<Case> cases = {
      {expectedPercent(7, 31, "."), "22.58"},
      {expectedPercent(31, 31, "."), "100"},
      {expectedPercent(1, 31, "."), "3.226"},
      {expectedPercent(1, 31, ","), "3,226"},
      {expectedPercent(3, 31, "."), "9.677"},
      {expectedPercent(10, 7, "."), "142.9"},
      {expectedPercent(1000, 7, "."), "1.429E04"},
      {expectedPercent(1, m19, "."), "0.0001907"},
      {expectedPercent(1, m20, "."), "9.537E-05"},
      {expectedPercent(1, m36, "."), "1.455E-09"},
      {expectedPercent(0, 31, "."), "0"},
      {expectedSeconds(0, "."), "0 c"},
      {expectedSeconds(1234, "."), "1.234 c"},
      {expectedSeconds(40, ","), "0,04 c"},
      {expectedMinSteps(31, "."), "31"},
      {expectedMinSteps((1 << 29) - 1, "."), "536870911"},
      {expectedMinSteps((std::int64_t{1} << 30) - 1, ","), "1,1 мд"},
      {expectedMinSteps(m36, "."), "69 мд"},
      {generalFormat(99996, 10000, 4, 2, "."), "10"},  // the carry adds a digit
      {generalFormat(1, 10000, 4, 2, "."), "0.0001"},
      {madeEntry(1, 1, 3), "1\tA до C"},
      {refusedEntry(2, 1), "O\u0448\u0438\u0431\u043a\u0430: B до A"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // One text per disk count from 30 to 36, so the index is n - 30. 2^30 - 1 is 1073741823, the
  // first of these minimums past a billion, and reads 1.1; from 34 disks on the two digits kept
  // leave no decimal: 2^34 - 1 is about 17.18 billion and reads 17.
  const std::vector<std::string> billions = {"1.1 мд", "2.1 мд", "4.3 мд", "8.6 мд", "17 мд", "34 мд", "69 мд"};
  for (int n = 30; n <= 36; ++n)
    EXPECT_EQ(expectedMinSteps((std::int64_t{1} << n) - 1, "."), billions[static_cast<std::size_t>(n - 30)]);
}

// The model's per cent and the program's agree over whole runs and far past
// the minimum, where the digits, the notation and the rounding all change.
TEST(ModelTexts, PerCentAgreesWithTheProgramsOwn) {
  // The heights give minimums from 7 moves up to 2^36 - 1, so the same move counts yield both very
  // large and very small percentages.
  for (const int n : {3, 5, 10, 19, 20, 36}) {
    for (const bool four : {false, true}) {
      // The four-peg table is indexed by the disk count itself, not by the count less one.
      const auto minimum = four ? frameStewart()[static_cast<std::size_t>(n)] : threePegMoves(n);
      // Steps of one up to 200 cover the low counts in full; steps of seven after that keep the
      // loop short and end at 2993. Against a minimum of 7 that is over 42000 per cent, well into
      // the exponent notation.
      for (std::int64_t m = 0; m < 3000; m += (m < 200 ? 1 : 7)) {
        // An ASSERT, so the first difference ends the test instead of printing thousands of
        // similar ones.
        ASSERT_EQ(expectedPercent(m, minimum, ","), percentText(m, static_cast<double>(minimum), ","))
            << m << " of " << minimum;
      }
    }
  }
}

// Plays the moves on a board of its own and returns the list entries they would make. On the way
// it checks that each move takes from a peg with disks and obeys the size rule, and at the end
// that the goal peg holds the full tower. These checks are EXPECTs, so a failure is recorded in
// the calling test while the caller goes on and may get a shorter list back.
std::vector<std::string> play(const std::vector<PegMove>& moves, int n, int goal) {
  std::vector<std::string> entries;
  // Pegs are numbered from 1 as in PegMove, so slot 0 stays empty; five slots serve three pegs and
  // four alike.
  std::vector<std::vector<int>> pegs(5);
  // Disk 1 is the largest and lies at the bottom, and a higher number means a smaller disk. A
  // peg's back() is therefore its top disk, with the highest number on that peg.
  for (int d = 1; d <= n; ++d) pegs[1].push_back(d);
  for (const PegMove& m : moves) {
    auto& from = pegs[static_cast<std::size_t>(m.from)];
    auto& to = pegs[static_cast<std::size_t>(m.to)];
    EXPECT_FALSE(from.empty());
    // EXPECT_FALSE does not leave the function, so this return is what keeps back() and pop_back()
    // from being called on an empty vector.
    if (from.empty()) return entries;
    // Since higher numbers are smaller disks, a legal move puts a disk on a lower number: 3 may go
    // on 1, but 1 may not go on 3. A breach is recorded and the move still played, so later moves
    // are checked too.
    EXPECT_TRUE(to.empty() || to.back() < from.back()) << "move " << entries.size() + 1;
    to.push_back(from.back());
    from.pop_back();
    // The size before this entry is added, plus one, is the move's number, counted from 1 as the
    // list shows it.
    entries.push_back(madeEntry(static_cast<std::int64_t>(entries.size()) + 1, m.from, m.to));
  }
  // Comparing heights is enough here: n disks exist, so a goal peg holding n has them all, and the
  // check on each move has already covered their order.
  EXPECT_EQ(pegs[static_cast<std::size_t>(goal)].size(), static_cast<std::size_t>(n));
  return entries;
}

// Legality and arrival on peg 3 are checked for heights 1 to 16, with the closed form asked for
// one move at a time by its number.
TEST(ModelSolutions, ThreePegClosedFormSolvesEveryTower) {
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    std::vector<PegMove> moves;
    // Moves are numbered from 1 and the bound 2^n is left out: three disks give m = 1 to 7. With
    // the number of moves fixed at 2^n - 1, a solution that play() accepts is also a shortest one.
    for (std::uint64_t m = 1; m < (std::uint64_t{1} << n); ++m) moves.push_back(threePegMove(n, 1, 3, 2, m));
    const auto entries = play(moves, n, 3);
    // Legal moves that reach the goal do not fix the texts of the entries, so one height is also
    // compared with a list written by hand.
    if (n == 3) {
      EXPECT_EQ(entries, (std::vector<std::string>{"1\tA до C", "2\tA до B", "3\tC до B", "4\tA до C", "5\tB до A",
                                                   "6\tB до C", "7\tA до C"}));
    }
  }
}

// The length is compared with the Frame-Stewart number and play() checks that the moves are legal
// and end on peg 4. Both hold for 3 to 36 disks, while the exact order of moves is compared only
// up to six.
TEST(ModelSolutions, FourPegPlanFollowsTheWrittenListsAndIsMinimal) {
  // Row i is the solution for i + 3 disks, in 5, 9, 13 and 17 moves. The rows leave out the move
  // number and the tab, which are put in front when comparing.
  const std::vector<std::vector<std::string>> written = {
      {"A до B", "A до C", "A до D", "C до D", "B до D"},
      {"A до C", "A до B", "C до B", "A до C", "A до D", "C до D", "B до C", "B до D", "C до D"},
      {"A до D", "A до C", "A до B", "C до B", "D до B", "A до C", "A до D", "C до D", "B до A", "B до C", "B до D",
       "C до D", "A до D"},
      {"A до C", "A до D", "A до B", "D до B", "C до B", "A до D", "A до C", "D до C", "A до D", "C до A", "C до D",
       "A до D", "B до A", "B до C", "B до D", "C до D", "A до D"},
  };
  for (int n = 3; n <= 36; ++n) {
    SCOPED_TRACE(n);
    const auto& moves = fourPegSolution(n);
    EXPECT_EQ(static_cast<std::int64_t>(moves.size()), frameStewart()[static_cast<std::size_t>(n)]);
    const auto entries = play(moves, n, 4);
    if (n <= 6) {
      const auto& want = written[static_cast<std::size_t>(n - 3)];
      // Must stop the test on a difference: play() returns early when a move takes from an empty
      // peg, and the loop below would then read past the end of entries.
      ASSERT_EQ(entries.size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(entries[i], std::to_string(i + 1) + "\t" + want[i]);
    }
  }
}

// Breadth-first way lengths of four pegs: from the tower on A, the
// Frame-Stewart number; the tower on D is the goal itself.
TEST(ModelHint, FourPegWayLengthsFromTheTowerAreTheMinimum) {
  // Four pegs have 4^n positions, 65536 for eight disks, so the table grows fourfold with each
  // disk added to this bound.
  for (int n = 1; n <= 8; ++n) {
    const auto& lengths = fourPegWayLengths(n);
    EXPECT_EQ(lengths.front(), frameStewart()[static_cast<std::size_t>(n)]) << n;  // all disks on A
    EXPECT_EQ(lengths.back(), 0) << n;                                             // all on D
  }
}

// From the reset board the model's hint has one move, the run's; pressed on
// and on it lists what the run lists.
TEST(ModelHint, FromTheResetBoardFollowsTheRun) {
  // Plays the hint from the fresh board until it offers nothing more, collecting the moves, then
  // compares them with the solution in order. Agreement in length alone would not do: another
  // shortest way would pass that but differ from the run.
  for (const bool four : {false, true}) {
    for (int n = 3; n <= (four ? 12 : 8); ++n) {
      SCOPED_TRACE((four ? "four pegs, n = " : "three pegs, n = ") + std::to_string(n));
      // Declared ahead of the model, and so destroyed after it, because the model holds its
      // settings through a pointer. The disk count is set before open(), whose reset lays out the
      // board.
      Settings settings;
      settings.disks = n;
      PuzzleModel m(settings, ".", true);
      m.open();
      if (four) m.choosePegCount(true);
      std::vector<PegMove> way;
      // Ends when the model has no hint to offer, which should be at the solved tower; the
      // comparisons below fail if it stops anywhere else.
      for (;;) {
        const auto choices = m.hintChoices();
        if (choices.empty()) break;
        ASSERT_EQ(choices.size(), 1u);
        // A move takes two hints: the first chooses the peg to take from, the second makes the
        // move. The move is recorded only when a peg is already chosen, and this has to be read
        // before hint() changes it, or the selecting hint would be recorded instead.
        if (m.pegSelected()) way.push_back(choices[0]);
        m.hint(choices[0]);
        // Keeps the loop from running on if the hints wander: 2^n is more than the 2^n - 1 moves
        // three pegs need, and four pegs need no more than three.
        ASSERT_LE(way.size(), std::size_t{1} << n);
      }
      // The expected way comes straight from the two solution functions. Both count moves from 1
      // here, but the four-peg solution is a vector, hence i - 1.
      std::vector<PegMove> run;
      for (std::int64_t i = 1; i <= m.minMoves(); ++i)
        run.push_back(four ? fourPegSolution(n)[static_cast<std::size_t>(i - 1)]
                           : threePegMove(n, 1, 3, 2, static_cast<std::uint64_t>(i)));
      EXPECT_EQ(way, run);
      // Moves made by hints count as steps, so solving by hints alone ends exactly at the minimum.
      EXPECT_EQ(m.moveCount(), m.minMoves());
    }
  }
}

TEST(ModelShrink, KeepsOnlyWhatTheFailureNeeds) {
  // Each value equals its index, so the wanted result can be written down directly and any item
  // left over shows at once.
  std::vector<int> items(1000);
  for (int i = 0; i < 1000; ++i) items[static_cast<std::size_t>(i)] = i;
  // Fails when 17, 420 and 999 are all there, in that order.
  const std::function<bool(const std::vector<int>&)> fails = [](const std::vector<int>& v) {
    // Not set back between the wanted values, which is what makes the order count: after 17 the
    // search for 420 goes on from there, so a list with 420 before 17 does not fail.
    std::size_t at = 0;
    for (const int want : {17, 420, 999}) {
      while (at < v.size() && v[at] != want) ++at;
      // Running off the end means a needed value is gone, so this candidate no longer fails and
      // the shrinker has to keep what it tried to remove.
      if (at == v.size()) return false;
    }
    return true;
  };
  EXPECT_EQ(shrink(items, fails, 10000), (std::vector<int>{17, 420, 999}));
}

// --- Sequences written by hand ---------------------------------------------------

TEST(ModelReplay, WrittenSequencesAgree) {
  // The text in `what` goes into the trace, so a failure names the sequence it came from.
  struct Case {
    const char* what;
    Options options;
    std::vector<Action> actions;
  };
  // Board presses are given by x. With three pegs the centres are 203, 406 and 609 with 100 to
  // either side, so 203 and 609 press pegs A and C, while 50 and 760 fall outside every zone.
  // Actions wrapped in inPass are meant for a pass of a run, and several with the same pass number
  // are made there in the order written; the others are made between runs.
  const std::vector<Case> cases = {
      {"hand moves, a refused one and presses outside every zone",
       {},
       {act::pressBoard(203), act::pressBoard(609), act::pressBoard(50), act::pressBoard(760), act::pressBoard(203),
        act::pressPeg(2), act::selectEntry()}},
      {"a listed run to its end, then a save",
       {},
       {act::showList(true), act::typeDisks(4), act::reset(), act::solveOrStop(), act::selectEntry()}},
      {"each stop inside a run",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::showList(true), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::solveOrStop(), act::inPass(9, act::reset()), act::reset(),
        act::solveOrStop(), act::inPass(3, act::spinDisks(7)), act::solveOrStop(),
        act::inPass(30, act::pegCount(true))}},
      {"a start right after a stop, then a close in the new run",
       {.hearsDirectMoves = false, .sep = ","},
       {act::typeDisks(6), act::typeDelay(1), act::solveOrStop(), act::inPass(4, act::solveOrStop()),
        act::inPass(4, act::solveOrStop()), act::inPass(12, act::close()), act::pressBoard(203)}},
      {"presses and a reset right after a stop",
       {},
       {act::pegCount(true), act::typeDisks(9), act::solveOrStop(), act::inPass(14, act::reset()),
        act::inPass(14, act::pressPeg(1)), act::inPass(14, act::reset()), act::pressPeg(1), act::pressPeg(4)}},
      {"nineteen listed disks, stopped early; an animated run of three",
       {},
       {act::showList(true), act::typeDisks(19), act::solveOrStop(), act::inPass(40, act::selectEntry()),
        act::inPass(41, act::close()), act::animate(true), act::typeDisks(3), act::reset(), act::solveOrStop()}},
      {"take-back after a refused move, redo, redo dropped by a new move",
       {},
       {act::showList(true), act::pressPeg(1), act::pressPeg(3), act::pressPeg(1), act::pressPeg(3), act::takeBack(),
        act::selectEntry(), act::redo(), act::takeBack(), act::pressPeg(1), act::pressPeg(2), act::redo(),
        act::takeBack(), act::takeBack(), act::takeBack()}},
      {"hints from the reset board, from another chosen peg, and after a stopped run",
       {},
       {act::pegCount(true), act::typeDisks(7), act::reset(), act::hint(), act::hint(), act::pressPeg(1),
        act::pressPeg(2), act::pressPeg(3), act::hint(), act::hint(), act::hint(), act::hint(), act::solveOrStop(),
        act::inPass(20, act::solveOrStop()), act::inPass(20, act::hint()), act::hint(), act::hint(), act::hint(),
        act::takeBack()}},
      {"a listed run with a delay paused, advanced by N, resumed, paused again and stopped",
       {},
       {act::showList(true), act::typeDelay(3), act::solveOrStop(), act::inPass(4, act::pause()),
        act::inPass(5, act::advance()), act::inPass(6, act::advance()), act::inPass(7, act::selectEntry()),
        act::inPass(8, act::pressPeg(1)), act::inPass(9, act::pause()), act::inPass(15, act::pause()),
        act::inPass(16, act::advance()), act::inPass(17, act::reset()), act::reset()}},
      {"paused runs played on to the ends of calls by Shift+N and by lines of the calls window",
       {},
       {act::showList(true), act::typeDelay(0), act::typeDisks(6), act::calls(), act::solveOrStop(),
        act::inPass(3, act::pause()), act::inPass(4, act::callEnd()), act::inPass(5, act::callEnd()),
        act::inPass(6, act::chooseCall(1)), act::inPass(7, act::chooseCall(7)), act::inPass(8, act::callEnd()),
        act::inPass(9, act::pause()), act::pegCount(true), act::solveOrStop(), act::inPass(2, act::pause()),
        act::inPass(3, act::callEnd()), act::inPass(4, act::chooseCall(0)), act::inPass(5, act::reset()),
        act::reset()}},
      {"a paused fast run that finds no action gets a close",
       {.hearsDirectMoves = false, .sep = "."},
       {act::typeDelay(0), act::typeDisks(12), act::solveOrStop(), act::inPass(100, act::pause())}},
      {"hints walk a tower of twelve on four pegs from off the run's way",
       {},
       {act::pegCount(true), act::typeDisks(12), act::reset(), act::pressPeg(1), act::pressPeg(4), act::hint(),
        act::hint(),         act::hint(),        act::hint(),  act::hint(),      act::hint(),      act::hint(),
        act::hint(),         act::hint(),        act::hint(),  act::hint(),      act::hint(),      act::hint(),
        act::hint(),         act::hint(),        act::hint()}},
      // A start clicked right after a stop, among the same events: what is
      // typed or ticked after its click is not the new run's.
      {"a start right after a stop keeps the settings of its click",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::showList(true), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::typeDisks(4)),
        act::inPass(5, act::showList(false)), act::inPass(5, act::animate(true)), act::inPass(5, act::typeDelay(9)),
        act::selectEntry()}},
      // Each click that would stop a run, after such a start: the new run
      // makes its first move and is stopped after it.
      {"a stop after a start right after a stop",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::showList(true), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()),
        act::selectEntry()}},
      // At passes 256 moves apart the new run, 81 moves, would end before its
      // first pass by the clock: the clicks after its start still meet it
      // after its first move, not the idle program after it.
      {"clicks after a start meet a short new run, passes spaced as in the window",
       {.clockCheckEvery = 256},
       {act::typeDisks(12), act::solveOrStop(), act::inPass(1, act::pegCount(true)), act::inPass(1, act::solveOrStop()),
        act::inPass(1, act::solveOrStop()), act::inPass(1, act::solveOrStop())}},
      {"a reset after a start right after a stop, animated",
       {.hearsDirectMoves = false, .sep = ","},
       {act::typeDelay(0), act::typeDisks(8), act::solveOrStop(), act::inPass(5, act::solveOrStop()),
        act::inPass(5, act::animate(true)), act::inPass(5, act::solveOrStop()), act::inPass(5, act::reset())}},
      {"spin clicks after a start right after a stop",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::solveOrStop(), act::inPass(5, act::reset()),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::spinDisks(5)), act::typeDelay(2), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::spinDelay(0))}},
      {"a peg count after a start right after a stop, both ways",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::showList(true), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::pegCount(true)),
        act::typeDisks(9), act::solveOrStop(), act::inPass(14, act::solveOrStop()), act::inPass(14, act::solveOrStop()),
        act::inPass(14, act::typeDisks(3)), act::inPass(14, act::pegCount(false))}},
      // Clicks among the same events in the order they came: the second
      // start reads the settings then, and the peg count after it stops the
      // run that start began.
      {"clicks in order: a stop, a start, a stop, a start, a peg count",
       {},
       {act::typeDelay(0), act::typeDisks(9), act::showList(true), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::typeDisks(6)), act::inPass(5, act::pegCount(true)),
        act::inPass(5, act::reset()), act::selectEntry()}},
      // P and N right after a start that followed a stop: the new run paused
      // after its first move, advanced one more, advanced again while
      // waiting, and resumed.
      {"a pause and an N after a start right after a stop",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::showList(true), act::solveOrStop(),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::pause()),
        act::inPass(5, act::advance()), act::inPass(7, act::advance()), act::inPass(9, act::pause()),
        act::selectEntry()}},
      {"a close after a start right after a stop and the clicks after it",
       {},
       {act::typeDelay(0), act::typeDisks(8), act::solveOrStop(), act::inPass(5, act::solveOrStop()),
        act::inPass(5, act::solveOrStop()), act::inPass(5, act::pegCount(true)), act::inPass(5, act::reset()),
        act::inPass(5, act::close()), act::typeDisks(7), act::solveOrStop(), act::inPass(5, act::solveOrStop()),
        act::inPass(5, act::close()), act::inPass(5, act::solveOrStop()), act::inPass(5, act::spinDisks(4))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome out = replayAgainstModel(c.options, c.actions);
    // A disagreement is reported without ending the test, so the remaining sequences are still
    // replayed.
    EXPECT_EQ(out.failure, "");
    EXPECT_FALSE(out.inconclusive);
    if (!out.failure.empty()) continue;  // stopped at the failure
    // Every written action was made: none waited for a pass that never came.
    auto made = out.actions.begin();
    // Looks for the written actions as a subsequence of those made, in the same order. Others may
    // stand between them, such as a close given to a paused run that would otherwise wait for
    // ever.
    for (const Action& a : c.actions) {
      made = std::find(made, out.actions.end(), a);
      EXPECT_NE(made, out.actions.end()) << "not made: " << toCpp(a);
      // Leaves before the increment below, since an iterator at the end must not be moved on.
      if (made == out.actions.end()) break;
      // Steps past the match, so that equal actions in a row each need their own: two written
      // hints are not both satisfied by one made.
      ++made;
    }
  }
}

// --- Random sequences ------------------------------------------------------------

std::uint64_t envNumber(const char* name, std::uint64_t otherwise) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as not set.
  if (v == nullptr || *v == '\0') return otherwise;
  // Read as decimal. Text that does not start with a number gives 0, and a value too large for the
  // type gives its largest one.
  return std::strtoull(v, nullptr, 10);
}

// The part of a failure before its first colon, used to tell whether two failures are of the same
// sort though their details differ. Without a colon find() returns npos and the whole text is the
// kind; no failure gives an empty kind.
std::string failureKind(const std::string& failure) { return failure.substr(0, failure.find(':')); }

// Each episode starts the program afresh with its own options.
constexpr std::uint64_t kEpisodeActions = 2000;

// Depends on the episode seed alone, so replaying an episode brings back its options too.
// RandomActions starts the same kind of generator from the plain seed; the XOR gives this one a
// different start, so the options are not drawn from the numbers that pick the first actions.
Options optionsFor(std::uint64_t seed) {
  std::mt19937_64 rng(seed ^ 0x9e3779b97f4a7c15ULL);
  Options o;
  // The order of these three draws is part of what a seed means: swapping them or adding one
  // before them changes the options that known seeds give.
  o.hearsDirectMoves = rng() % 5 != 0;
  o.sep = rng() % 4 == 0 ? "," : ".";
  // Zero stands twice, so half of the episodes get it and a quarter each get 16 and 256.
  o.clockCheckEvery = std::array{0, 0, 16, 256}[rng() % 4];
  return o;
}

// Turns a failing episode into the source of a test that can be pasted in as it is. It replays
// ever smaller sequences under the same options and prints the one that is left.
std::string shrunkTest(std::uint64_t seed, const Options& options, const std::vector<Action>& failing,
                       const std::string& kind) {
  // A minute at most: what is left then is printed as it stands.
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // A candidate counts as failing only with the same kind of failure as the episode, so that
  // shrinking does not drift to some other disagreement. A replay that came to no conclusion
  // proves nothing and is turned down.
  const std::function<bool(const std::vector<Action>&)> fails = [&](const std::vector<Action>& candidate) {
    // Once time is up no further candidate is accepted, so the shrinker keeps the last sequence
    // that was seen to fail.
    if (std::chrono::steady_clock::now() > until) return false;
    const Outcome out = replayAgainstModel(options, candidate);
    return !out.inconclusive && failureKind(out.failure) == kind;
  };
  const std::vector<Action> shrunk = shrink(failing, fails, 4000);
  std::ostringstream os;
  // The shrunk sequence is run once more for its message, as its details can differ from those of
  // the whole episode. The printed options cover the three fields that optionsFor() sets; a new
  // option has to be added here as well, or the printed test would run with its default.
  os << "// Shrunk from " << failing.size() << " actions of episode seed " << seed << ": "
     << runAgainstModel(options, shrunk) << "\n"
     << "TEST(ControllerModelCase, Seed" << seed << ") {\n"
     << "  const Options options{.hearsDirectMoves = " << (options.hearsDirectMoves ? "true" : "false") << ", .sep = \""
     << options.sep << "\", .clockCheckEvery = " << options.clockCheckEvery << "};\n"
     << "  const std::vector<Action> actions = {\n"
     << toCpp(shrunk, "      ") << "  };\n"
     << "  EXPECT_EQ(runAgainstModel(options, actions), \"\");\n"
     << "}\n";
  return os.str();
}

TEST(ModelRandom, ActionsAgreeWithTheModel) {
  // The fallback is evaluated even when the variable is set, and its draw is then dropped.
  const std::uint64_t seed = envNumber("HANOI_MODEL_SEED", std::random_device{}());
  const std::uint64_t total = envNumber("HANOI_MODEL_ACTIONS", 1'000'000);
  // Printed and flushed before the first episode, so the seed is known even if the program crashes
  // or hangs later on.
  std::cout << "model check seed: " << seed << " (replay with HANOI_MODEL_SEED=" << seed << ")" << std::endl;
  RecordProperty("seed", std::to_string(seed));

  const auto began = std::chrono::steady_clock::now();
  Outcome sum;
  // The count goes up by the actions really made, not by those asked for. RandomActions stops a
  // long run even with no actions left, so an episode can make more than its count; testing done <
  // total first keeps the subtraction below from wrapping round.
  for (std::uint64_t done = 0, episode = 0; done < total; ++episode) {
    // Spread apart, so that nearby seeds share no episodes; the first is the seed itself.
    const std::uint64_t episodeSeed = seed + episode * 0x9E3779B97F4A7C15ULL;
    // The last episode gets only what remains: a total of 5000 makes episodes of 2000, 2000 and
    // 1000.
    const std::uint64_t count = std::min(kEpisodeActions, total - done);
    const Options options = optionsFor(episodeSeed);
    // The seed and the count together fix the sequence, which is why the message below gives both
    // for running an episode alone: it is then episode 0, whose seed is the given one unchanged.
    RandomActions source(episodeSeed, count);
    Outcome out = checkAgainstModel(options, source);
    ASSERT_FALSE(out.inconclusive) << "a run went on too long (episode seed " << episodeSeed << ")";
    if (!out.failure.empty()) {
      // Shrinks the actions that were really made, taken from the outcome, since the source itself
      // keeps no record of them.
      const std::string test = shrunkTest(episodeSeed, options, out.actions, failureKind(out.failure));
      std::cout << "\nThe program and the model disagree: " << out.failure << "\nseed " << seed << ", episode "
                << episode << " (alone: HANOI_MODEL_SEED=" << episodeSeed << " HANOI_MODEL_ACTIONS=" << count << ")\n\n"
                << test << std::endl;
      // Ends the test at the first disagreement; the totals below are printed only when every
      // episode agreed.
      FAIL() << out.failure << " (seed " << seed << ", episode seed " << episodeSeed << ")";
    }
    done += out.userActions;
    sum.userActions += out.userActions;
    sum.inRunActions += out.inRunActions;
    sum.runs += out.runs;
    sum.runMoves += out.runMoves;
    sum.programs += out.programs;
    for (int k = 0; k < kActionKinds; ++k)
      sum.byKind[static_cast<std::size_t>(k)] += out.byKind[static_cast<std::size_t>(k)];
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << sum.userActions << " actions (" << sum.inRunActions << " inside runs), " << sum.runs << " runs, "
            << sum.runMoves << " run moves shown, " << sum.programs << " program starts, " << seconds << " s\n";
  // The counts by kind show whether the random choice reached every sort of action, which a
  // passing result alone would not tell.
  for (int k = 0; k < kActionKinds; ++k)
    std::cout << "  " << kindName(static_cast<Action::Kind>(k)) << ": " << sum.byKind[static_cast<std::size_t>(k)]
              << "\n";
  // At least, not exactly, because of the stops made beyond an episode's count.
  EXPECT_GE(sum.userActions, total);
}

}  // namespace
}  // namespace hanoi::test::model
