// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Which moves the solve runs make: the listed orders, the move counts, the
// four-peg splits, the 18-disk rule and the start from a played board.
#include <gtest/gtest.h>

#include "support/frame_stewart.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stats_text.h"
#include "solver/split_count.h"
#include "support/recording_host.h"

namespace hanoi::test {
namespace {

const std::array<std::int64_t, kMaxDisks + 1>& fs36() { return frameStewart(); }

// The tower stands complete on `goal` and every other peg in play is empty.
void expectTowerOn(const PuzzleState& s, int goal, int pegs, int n) {
  for (int p = 1; p <= pegs; ++p) {
    if (p != goal) {
      EXPECT_EQ(s.game.count(p), 0) << "peg " << pegLetter(p);
      continue;
    }
    ASSERT_EQ(s.game.count(p), n);
    for (int k = 1; k <= n; ++k) EXPECT_EQ(s.game.peg(p)[static_cast<unsigned>(k)], k) << "slot " << k;
  }
}

struct ListCase {
  bool four;
  int n;
  std::vector<std::string> lines;
};

TEST(SolveMoveLists, ListedMovesMatchTheKnownSolutions) {
  const std::vector<ListCase> cases = {
      {false, 3, {"1\tA до C", "2\tA до B", "3\tC до B", "4\tA до C", "5\tB до A", "6\tB до C", "7\tA до C"}},
      {true, 3, {"1\tA до B", "2\tA до C", "3\tA до D", "4\tC до D", "5\tB до D"}},
      {true,
       4,
       {"1\tA до C", "2\tA до B", "3\tC до B", "4\tA до C", "5\tA до D", "6\tC до D", "7\tB до C", "8\tB до D",
        "9\tC до D"}},
      {true,
       5,
       {"1\tA до D", "2\tA до C", "3\tA до B", "4\tC до B", "5\tD до B", "6\tA до C", "7\tA до D", "8\tC до D",
        "9\tB до A", "10\tB до C", "11\tB до D", "12\tC до D", "13\tA до D"}},
      // The first split (k = 3): the parked block goes to B with C and D free,
      // comes back from B with A and C free.
      {true,
       6,
       {"1\tA до C", "2\tA до D", "3\tA до B", "4\tD до B", "5\tC до B", "6\tA до D", "7\tA до C", "8\tD до C",
        "9\tA до D", "10\tC до A", "11\tC до D", "12\tA до D", "13\tB до A", "14\tB до C", "15\tB до D", "16\tC до D",
        "17\tA до D"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.four ? "four pegs, n = " : "three pegs, n = ") + std::to_string(c.n));
    Puzzle p;
    p.setup(c.n, c.four, /*list=*/true);
    p.solve();
    EXPECT_EQ(p.listTexts(), c.lines);
    EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
    EXPECT_EQ(p.host.steps, std::to_string(c.lines.size()));
    EXPECT_EQ(p.host.percent, "100");
    expectTowerOn(p.s, c.four ? 4 : 3, c.four ? 4 : 3, c.n);
  }
}

TEST(SolveMoveLists, FrameStewartReferenceAgreesWithTheKnownCounts) {
  // Guards the test's own reference before it is used to judge the solver.
  const std::vector<std::pair<int, std::int64_t>> known = {
      {3, 5},    {4, 9},    {5, 13},   {6, 17},   {7, 25},   {8, 33},    {10, 49},   {11, 65},  {15, 129},
      {16, 161}, {21, 321}, {22, 385}, {28, 769}, {29, 897}, {31, 1153}, {32, 1281}, {36, 1793}};
  for (const auto& [n, m] : known) EXPECT_EQ(fs36()[static_cast<std::size_t>(n)], m) << "n = " << n;
}

TEST(SolveMoveLists, SplitCountFollowsItsTableAndSplitsOptimally) {
  const std::vector<std::pair<int, int>> table = {{6, 3},   {7, 3},   {8, 4},   {10, 6},  {11, 6},  {15, 10},
                                                  {16, 10}, {21, 15}, {22, 15}, {31, 24}, {32, 24}, {36, 28}};
  for (const auto& [n, k] : table) EXPECT_EQ(SplitCount(n), k) << "n = " << n;
  const auto& fs = fs36();
  for (int n = 6; n <= kMaxDisks; ++n) {
    const int k = SplitCount(n);
    ASSERT_GE(k, kMinDisks) << "n = " << n;
    ASSERT_LT(k, n) << "n = " << n;
    EXPECT_EQ(2 * fs[static_cast<std::size_t>(k)] + (std::int64_t{1} << (n - k)) - 1, fs[static_cast<std::size_t>(n)])
        << "n = " << n;
  }
}

// Every run of every size: minimal, legal, complete, one message pass per move.
TEST(SolveMoveLists, EveryRunIsMinimalLegalAndEndsOnTheGoal) {
  struct Mode {
    bool four;
    int maxN;
  };
  for (const Mode m : {Mode{true, kMaxDisks}, Mode{false, 20}}) {
    for (int n = kMinDisks; n <= m.maxN; ++n) {
      SCOPED_TRACE((m.four ? "four pegs, n = " : "three pegs, n = ") + std::to_string(n));
      Puzzle p;
      p.host.logEvents = false;
      p.setup(n, m.four);
      p.solve();
      const std::int64_t expected = m.four ? fs36()[static_cast<std::size_t>(n)] : (std::int64_t{1} << n) - 1;
      ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
      EXPECT_EQ(static_cast<std::int64_t>(p.host.moves.size()), expected);
      EXPECT_EQ(p.s.game.MoveCount, expected);
      EXPECT_EQ(p.s.game.MinMoves, static_cast<double>(expected));
      EXPECT_EQ(p.host.passes, expected);
      EXPECT_EQ(p.host.steps, std::to_string(expected));
      EXPECT_EQ(p.host.percent, "100");
      EXPECT_TRUE(p.host.lines.empty());
      EXPECT_TRUE(p.s.SolverIdle());
      EXPECT_EQ(p.host.caption, "Решение");
      expectTowerOn(p.s, m.four ? 4 : 3, m.four ? 4 : 3, n);
    }
  }
}

// The 18-disk rule belongs to the three-peg run only.
TEST(SolveMoveLists, ListLengthFollowsTheEighteenDiskRule) {
  struct Case {
    bool four;
    int n;
    bool list;
    std::vector<std::string> firstLast;  // first and last line, or the only line; empty: not checked
    std::size_t lines;
  };
  const std::vector<Case> cases = {
      {false, 18, true, {"1\tA до B", "262143\tB до C"}, 262143},
      {false, 19, true, {"слишком много ходов"}, 1},
      {false, 19, false, {}, 0},
      {false, 5, false, {}, 0},
      {true, 5, false, {}, 0},
      {true, 19, true, {}, 257},
      {true, 36, true, {}, 1793},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.four ? "four pegs, n = " : "three pegs, n = ") + std::to_string(c.n) +
                 (c.list ? ", list on" : ", list off"));
    Puzzle p;
    p.host.logEvents = false;
    p.setup(c.n, c.four, c.list);
    p.solve();
    ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
    const auto moves = static_cast<std::int64_t>(p.host.moves.size());
    EXPECT_EQ(static_cast<double>(moves), p.s.game.MinMoves);
    ASSERT_EQ(p.host.lines.size(), c.lines);
    if (c.lines == 0) continue;
    if (!c.firstLast.empty()) {
      EXPECT_EQ(p.host.lines.text(0), c.firstLast.front());
      EXPECT_EQ(p.host.lines.text(c.lines - 1), c.firstLast.back());
    }
    if (c.lines == 1 && moves > 1) continue;  // suppressed list
    // Each line is written just before its move, numbered as the move.
    for (std::size_t i = 0; i < p.host.moves.size(); ++i) {
      const auto& m = p.host.moves[i];
      ASSERT_EQ(m.listSize, i + 1);
      const ListEntry& e = p.host.lines[i];
      ASSERT_EQ(e.step, m.moveCount);
      ASSERT_EQ(e.from, m.from);
      ASSERT_EQ(e.to, m.to);
    }
  }
}

// Manual moves, then the solve button: the run starts from the reset board.
TEST(SolveMoveLists, RunOnAPlayedBoardStartsFromTheReset) {
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    Puzzle p;
    p.setup(5, four, /*list=*/true);
    // Two manual moves: disk 5 to B, disk 4 to C, and a refused attempt.
    auto& a = p.s.game.peg(1);
    p.s.game.peg(2)[1] = 5;
    p.s.game.peg(2)[0] = 1;
    p.s.game.peg(3)[1] = 4;
    p.s.game.peg(3)[0] = 1;
    a[5] = 0;
    a[4] = 0;
    a[0] = 3;
    p.s.game.MoveCount = 3;
    p.host.lines.appendMade(1, 1, 2);
    p.host.lines.appendMade(2, 1, 3);
    p.host.lines.appendRefused(3, 1);

    p.solve();
    ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
    const std::size_t expected = four ? 13 : 31;
    EXPECT_EQ(p.host.moves.size(), expected);
    ASSERT_EQ(p.host.lines.size(), expected);
    EXPECT_EQ(p.host.lines.text(0), four ? "1\tA до D" : "1\tA до C");
    EXPECT_EQ(p.host.percent, "100");
    expectTowerOn(p.s, four ? 4 : 3, four ? 4 : 3, 5);
  }
}

}  // namespace
}  // namespace hanoi::test
