// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The ways the hint follows: their lengths and moves, checked against a
// breadth-first search and the Frame-Stewart numbers, and the positions they
// accept.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/disk_places.h"
#include "core/four_peg_way.h"
#include "core/hint.h"
#include "core/run_way.h"
#include "core/three_peg_way.h"
#include "support/frame_stewart.h"
#include "support/way_lengths.h"

namespace hanoi {
namespace {

using test::Places;

// Turns the vector used by the tests into DiskPlaces. Vector index i stands for disk i + 1, and
// disk 1 is the widest, so {1, 3} means the wide disk on peg 1 and the narrow one on peg 3.
DiskPlaces placesFrom(const Places& places) {
  DiskPlaces d;
  d.disks = static_cast<int>(places.size());
  for (std::size_t i = 0; i < places.size(); ++i) d.peg[i + 1] = static_cast<std::uint8_t>(places[i]);
  return d;
}

// Any choice of pegs is a legal position, because the disks sharing a peg can lie in only one
// order. No draw has to be rejected.
Places randomPlaces(std::mt19937& rng, int n, int pegs) {
  std::uniform_int_distribution<int> peg(1, pegs);
  Places out(static_cast<std::size_t>(n));
  for (int& p : out) p = peg(rng);
  return out;
}

// Makes the move on `places` when the rule allows it; false otherwise.
bool makeMove(Places& places, PegMove m) {
  int disk = -1;  // the narrowest on `from`
  int onTarget = -1;
  // Disks get narrower as i grows, so the last match on a peg is its top disk. Both variables stay
  // -1 for an empty peg.
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i] == m.from) disk = static_cast<int>(i);
    if (places[i] == m.to) onTarget = static_cast<int>(i);
  }
  // A higher index on the target means a narrower disk there, which refuses the move; an empty
  // target, -1, never does. From {1, 1, 2}, the move 1 to 2 has disk = 1 and onTarget = 2 and is
  // refused, while 2 to 1 gives {1, 1, 1}.
  if (m.from == m.to || disk < 0 || onTarget > disk) return false;
  places[static_cast<std::size_t>(disk)] = m.to;
  return true;
}

// All n disks on one peg; on the last peg in play this is the goal position.
Places tower(int n, int peg) { return Places(static_cast<std::size_t>(n), peg); }

// --- Three pegs ------------------------------------------------------------------

TEST(ThreePegWay, WayLengthIsTheLeastNumberOfMoves) {
  for (int n = 1; n <= 8; ++n) {
    // Built once for each n, outside the trials, since one table answers for all positions of n
    // disks.
    const test::WayLengths wayLength(3, n);
    // The fixed seed repeats the same positions on every run, so a reported trial number can be
    // reproduced.
    std::mt19937 rng(static_cast<unsigned>(n));
    for (int trial = 0; trial < 200; ++trial) {
      const Places p = randomPlaces(rng, n, 3);
      ASSERT_EQ(threePegWayLength(placesFrom(p), 3), wayLength(p)) << n << " disks, trial " << trial;
    }
  }
}

// Sixteen disks have 3^16, about 43 million, positions, so no search table is used here; each step
// is checked against the length reported before the first move.
TEST(ThreePegWay, EveryMoveIsAllowedAndOneNearer) {
  std::mt19937 rng(7);
  for (const int n : {3, 9, 16}) {
    for (int trial = 0; trial < 5; ++trial) {
      Places p = randomPlaces(rng, n, 3);
      const std::int64_t length = threePegWayLength(placesFrom(p), 3);
      std::int64_t moves = 0;
      // The way is asked for anew from each position, as the hint does, and the loop ends when no
      // move is returned, which must happen at the goal only.
      while (const auto m = threePegWay(placesFrom(p), 3)) {
        ASSERT_TRUE(makeMove(p, *m)) << "move " << moves;
        ++moves;
        // Has to stop the test on failure: a way running in circles would otherwise keep this loop
        // going forever.
        ASSERT_EQ(threePegWayLength(placesFrom(p), 3), length - moves);
      }
      EXPECT_EQ(p, tower(n, 3));
      EXPECT_EQ(moves, length);
    }
  }
}

TEST(ThreePegWay, FromATowerIsTheClassicRecursion) {
  std::vector<PegMove> classic;
  // The lambda takes itself as a parameter because it cannot name itself inside its own
  // initializer. For two disks from 2 to 3 via 1 it lists 2-1, 2-3, 1-3.
  const auto recurse = [&](auto& self, int count, int from, int to, int via) -> void {
    if (count == 0) return;
    self(self, count - 1, from, via, to);
    classic.push_back({from, to});
    self(self, count - 1, via, to, from);
  };
  // Ten disks from peg 2 to peg 3 give 2^10 - 1 = 1023 moves. The target must be 3, the goal of
  // the three-peg way.
  recurse(recurse, 10, 2, 3, 1);
  Places p = tower(10, 2);
  for (const PegMove& expected : classic) {
    const auto m = threePegWay(placesFrom(p), 3);
    ASSERT_TRUE(m.has_value());
    ASSERT_EQ(*m, expected);
    makeMove(p, *m);
  }
  // After the last classic move the tower stands on the goal, so there is nothing left to propose.
  EXPECT_FALSE(threePegWay(placesFrom(p), 3).has_value());
}

// --- Four pegs ----------------------------------------------------------------------

TEST(FourPegWayLengths, AgreeWithABreadthFirstSearch) {
  for (int n = 1; n <= 6; ++n) {
    const test::WayLengths wayLength(4, n);
    const auto& table = fourPegWayLengths(n);
    // Four pegs for each of n disks make 4^n positions, that is 1 shifted left by 2n. The size is
    // checked first because the loop below takes its range from the table.
    ASSERT_EQ(table.size(), std::size_t{1} << (2 * n));
    for (std::uint32_t index = 0; index < table.size(); ++index) {
      Places p(static_cast<std::size_t>(n));
      // An index holds two bits per disk, the widest in the lowest bits, with the peg number less
      // one. For n = 2, index 6 is binary 01 10: disk 1 has 2, so peg 3, and disk 2 has 1, so peg
      // 2.
      for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = static_cast<int>((index >> (2 * i)) & 3U) + 1;
      ASSERT_EQ(table[index], wayLength(p)) << n << " disks, position " << index;
    }
  }
}

// Index 0 has zero bits for every disk, which is the whole tower on peg 1.
TEST(FourPegWayLengths, OfATowerAreTheFrameStewartNumbers) {
  for (int n = 1; n <= kExactFourPegDisks; ++n)
    EXPECT_EQ(fourPegWayLengths(n)[0], test::frameStewart()[static_cast<std::size_t>(n)]) << n << " disks";
}

// The way of a whole tower is as long as the least number of moves.
TEST(FourPegWay, OfATowerIsAsLongAsTheFrameStewartNumber) {
  for (int n = 1; n <= kMaxDisks; ++n) {
    // The three starting pegs are interchangeable as long as peg 4 is the goal, so all must give
    // the same length.
    for (const int from : {1, 2, 3}) {
      EXPECT_EQ(fourPegWayLength(placesFrom(tower(n, from)), 4), test::frameStewart()[static_cast<std::size_t>(n)])
          << n << " disks from peg " << from;
    }
  }
}

TEST(FourPegWay, UpToTenDisksIsAShortestWay) {
  std::mt19937 rng(11);
  for (const int n : {4, 7, 10}) {
    // For ten disks this covers 4^10 = 1048576 positions, so it is built once and shared by the
    // twenty trials.
    const test::WayLengths wayLength(4, n);
    for (int trial = 0; trial < 20; ++trial) {
      Places p = randomPlaces(rng, n, 4);
      const int length = wayLength(p);
      EXPECT_EQ(fourPegWayLength(placesFrom(p), 4), length);
      int moves = 0;
      while (const auto m = fourPegWay(placesFrom(p), 4)) {
        ASSERT_TRUE(makeMove(p, *m));
        // The increment inside the macro is sound because GoogleTest evaluates each argument once.
        // The search table, not the way's own length, confirms that each move comes one nearer.
        ASSERT_EQ(wayLength(p), length - ++moves);
      }
      EXPECT_EQ(p, tower(n, 4));
    }
  }
}

// Beyond ten disks: every move allowed, the way's length falls with each,
// and the goal is reached without meeting a position twice.
TEST(FourPegWay, WithMoreDisksTheLengthFallsWithEveryMove) {
  std::mt19937 rng(13);
  for (const int n : {11, 12, 14, 18, 24, 36}) {
    for (int trial = 0; trial < 3; ++trial) {
      Places p = randomPlaces(rng, n, 4);
      std::int64_t length = fourPegWayLength(placesFrom(p), 4);
      const std::int64_t start = length;
      std::set<Places> seen{p};
      std::int64_t moves = 0;
      while (const auto m = fourPegWay(placesFrom(p), 4)) {
        ASSERT_TRUE(makeMove(p, *m)) << n << " disks, move " << moves;
        ASSERT_TRUE(seen.insert(p).second) << n << " disks, move " << moves;
        const std::int64_t now = fourPegWayLength(placesFrom(p), 4);
        // Only a fall is demanded here, not a fall by exactly one as up to ten disks: after a
        // move, the length worked out anew may be shorter than what was left of the old way.
        ASSERT_LT(now, length) << n << " disks, move " << moves;
        length = now;
        // The length given at the start must be an upper bound for the moves really made.
        ASSERT_LE(++moves, start);
      }
      EXPECT_EQ(p, tower(n, 4));
      EXPECT_EQ(length, 0);
    }
  }
}

// --- The hint ----------------------------------------------------------------------

Game gameOf(const Places& places, int pegs) {
  Game g;
  g.DiskCount = static_cast<int>(places.size());
  // Clears the rows in play only; with three pegs, row 4 is left as the new Game has it.
  for (int p = 1; p <= pegs; ++p) g.peg(p).fill(0);
  for (std::size_t i = 0; i < places.size(); ++i) {
    auto& row = g.peg(places[i]);
    // Slot 0 is the row's disk count, so raising it first yields the next free slot. Disks come
    // widest first, which puts them in order from the bottom: {1, 2, 1} gives row 1 as 2, 1, 3 and
    // row 2 as 1, 2.
    row[static_cast<std::size_t>(++row[0])] = static_cast<std::int32_t>(i + 1);
  }
  return g;
}

TEST(HintMove, NoneAtTheGoal) {
  EXPECT_FALSE(hintMove(gameOf(tower(5, 3), 3), 3, nullptr).has_value());
  EXPECT_FALSE(hintMove(gameOf(tower(5, 4), 4), 4, nullptr).has_value());
  // C is no goal with four pegs.
  EXPECT_TRUE(hintMove(gameOf(tower(5, 3), 4), 4, nullptr).has_value());
}

TEST(HintMove, ThreePegsIgnoreWhatRowFourHolds) {
  Game g = gameOf(tower(5, 1), 3);
  // Row 4 now claims disks 4 and 5, which also lie on peg 1. If it were read, the two disks would
  // appear twice and the position would be refused.
  g.peg(4)[0] = 2;
  g.peg(4)[1] = 4;
  g.peg(4)[2] = 5;
  EXPECT_EQ(hintMove(g, 3, nullptr), (PegMove{1, 3}));
}

TEST(HintMove, NoneForATableThatIsNoLegalPosition) {
  Game onNarrower = gameOf({1, 1, 1}, 3);
  // Row 1 now reads 3, 2, 1 from the bottom, so wider disks lie on narrower ones.
  std::swap(onNarrower.peg(1)[1], onNarrower.peg(1)[3]);
  Game twice = gameOf({1, 1, 2}, 3);
  // Disk 1 now appears on both pegs and disk 3 on none, though the counts still add up to three.
  twice.peg(2)[1] = 1;
  Game missing = gameOf({1, 1, 2}, 3);
  // The count decides what lies on a peg: with 0, disk 3 is nowhere even though its slot is still
  // filled.
  missing.peg(2)[0] = 0;
  Game tooMany = gameOf({1, 1, 2}, 3);
  // The rows hold three disks while the game claims two.
  tooMany.DiskCount = 2;
  for (const Game* g : {&onNarrower, &twice, &missing, &tooMany}) {
    EXPECT_FALSE(diskPlacesOf(*g, 3).has_value());
    EXPECT_FALSE(hintMove(*g, 3, nullptr).has_value());
  }
}

// On the run's way its next move is the hint, whatever the shortest way says;
// off it the shortest way is.
TEST(HintMove, FollowsThePathWhileTheBoardStandsOnIt) {
  // A roundabout way from the tower on A: B, then C, then D.
  const std::vector<PegMove> moves{{1, 2}, {2, 3}, {3, 4}};
  const RunWay way(1, 4, moves);
  EXPECT_EQ(way.size(), 3u);
  EXPECT_EQ(hintMove(gameOf({1}, 4), 4, &way), (PegMove{1, 2}));
  EXPECT_EQ(hintMove(gameOf({2}, 4), 4, &way), (PegMove{2, 3}));
  EXPECT_EQ(hintMove(gameOf({3}, 4), 4, &way), (PegMove{3, 4}));
  // The same board as in the first check, but without a way: the disk goes straight to D.
  EXPECT_EQ(hintMove(gameOf({1}, 4), 4, nullptr), (PegMove{1, 4}));

  // Two disks: the narrow one goes to B, then the wide one to C, where the way ends short of the
  // goal.
  const RunWay other(2, 4, {{1, 2}, {1, 3}});
  EXPECT_EQ(hintMove(gameOf({1, 1}, 4), 4, &other), (PegMove{1, 2}));
  // The shortest way would take the wide disk straight to D, so C can only come from the given
  // way.
  EXPECT_EQ(hintMove(gameOf({1, 2}, 4), 4, &other), (PegMove{1, 3}));
  // Off the way: the shortest way.
  EXPECT_EQ(hintMove(gameOf({1, 3}, 4), 4, &other), (PegMove{1, 4}));
  // The wide disk stands on B and the narrow one on A, a position the way never passes. Moving the
  // wide disk to D first leaves one more move.
  EXPECT_EQ(hintMove(gameOf({2, 1}, 4), 4, &other), (PegMove{2, 4}));
}

}  // namespace
}  // namespace hanoi
