// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// How the runs play and show their moves: the order of a run's steps, the
// animation frames, the direct playback with its delays and label cadence,
// and the guards of PlayMove.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/stats_text.h"
#include "support/recording_host.h"
#include "support/run_result.h"

namespace hanoi::test {
namespace {

std::vector<FrameCall> framesOfMove(const RecordingHost& h, std::int64_t move) {
  std::vector<FrameCall> out;
  for (const auto& f : h.frames) {
    if (f.moveCount == move) out.push_back(f);
  }
  return out;
}

std::vector<std::pair<int, int>> xh(const std::vector<FrameCall>& fs) {
  std::vector<std::pair<int, int>> out;
  for (const auto& f : fs) out.emplace_back(f.x, f.h);
  return out;
}

TEST(SolvePlayback, ThreePegRunMakesItsMovesInOrder) {
  Puzzle p;
  p.setup(3, false, /*list=*/true);
  p.solve();
  const std::vector<std::string> expected = {// the reset (it empties the list, then repaints), then the run begins
                                             "repaint idle=1 gen=1", "caption:Стоп idle=0 gen=1 size=0", "tick",
                                             // one message pass at the end of every MoveTower3 call
                                             "move:AC", "pass", "move:AB", "move:CB", "pass", "pass", "move:AC",
                                             "move:BA", "pass", "move:BC", "move:AC", "pass", "pass", "pass",
                                             // the finish: labels, repaint while still running, idle, caption
                                             "steps:7", "tick", "seconds:0 c", "percent:100", "repaint idle=0 gen=1",
                                             "caption:Решение idle=1 gen=1 size=7"};
  EXPECT_EQ(p.host.events, expected);
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

TEST(SolvePlayback, FourPegRunUsesTheFourPegLayout) {
  Puzzle p;
  p.setup(3, true, /*list=*/true, /*delay=*/0, /*animate=*/true);
  p.solve();
  ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
  ASSERT_EQ(p.host.moves.size(), 5u);
  for (const auto& f : p.host.frames) ASSERT_TRUE(f.fourPegs);
  // Move 1, A to B: q = 815 / 5 = 163 on the stock board.
  const auto f1 = framesOfMove(p.host, 1);
  ASSERT_FALSE(f1.empty());
  EXPECT_EQ(f1.front().x, 163);
  EXPECT_EQ(f1.back().x, 326);
}

// Frames of one animated move, worked out from the board: the disk rises to
// `top`, slides a pixel at a time, drops into its slot; both ends of every
// phase are drawn.
std::vector<std::pair<int, int>> expectedPath(int fromX, int toX, int fromH, int toH, int top) {
  std::vector<std::pair<int, int>> path;
  for (int h = fromH; h <= top; ++h) path.emplace_back(fromX, h);
  const int dx = toX >= fromX ? 1 : -1;
  for (int x = fromX; x != toX + dx; x += dx) path.emplace_back(x, top);
  for (int h = top; h >= toH; --h) path.emplace_back(toX, h);
  return path;
}

TEST(SolvePlayback, AnimatedMovesRiseSlideAndDrop) {
  Puzzle p;
  p.setup(5, false, false, 0, /*animate=*/true);
  p.solve();
  ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
  ASSERT_EQ(p.host.moves.size(), 31u);

  // The 16th move carries disk 1 from A to C: DH = 18, Lift = 38, top = 128;
  // 111 frames up, 407 across (q = 203), 111 down.
  const auto f16 = framesOfMove(p.host, 16);
  ASSERT_EQ(f16.size(), 629u);
  for (const auto& f : f16) {
    ASSERT_EQ(f.peg, 3);
    ASSERT_EQ(f.slot, 1);
  }
  EXPECT_EQ(xh(f16).front(), std::make_pair(203, 18));  // where the disk was
  EXPECT_EQ(xh(f16)[110], std::make_pair(203, 128));
  EXPECT_EQ(xh(f16)[111], std::make_pair(203, 128));
  EXPECT_EQ(xh(f16)[517], std::make_pair(609, 128));
  EXPECT_EQ(xh(f16)[518], std::make_pair(609, 128));
  EXPECT_EQ(xh(f16).back(), std::make_pair(609, 18));  // its new slot

  // Every move of the run follows the same path rule.
  const int dh = 18;
  const int top = 5 * dh + 2 * dh + 2;
  for (const auto& m : p.host.moves) {
    SCOPED_TRACE("move " + std::to_string(m.moveCount));
    const auto fs = framesOfMove(p.host, m.moveCount);
    for (const auto& f : fs) {
      ASSERT_EQ(f.peg, m.to);
      ASSERT_EQ(f.slot, m.toSlot);
    }
    EXPECT_EQ(xh(fs), expectedPath(m.from * 203, m.to * 203, m.fromSlot * dh, m.toSlot * dh, top));
  }
}

TEST(SolvePlayback, NeighbouringFourPegSlideTakesQPlusOneFrames) {
  Puzzle p;
  p.setup(3, true, false, 0, /*animate=*/true);
  p.solve();
  ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
  // Move 1, disk 3 from A to B: fc = 3, tc = 0, top = 3 * 18 + 38 = 92.
  const auto f1 = framesOfMove(p.host, 1);
  const std::size_t rise = 92 - 3 * 18 + 1;
  const std::size_t drop = 92 - 18 + 1;
  ASSERT_EQ(f1.size(), rise + 164 + drop);
  EXPECT_EQ(f1[rise].x, 163);
  EXPECT_EQ(f1[rise + 163].x, 326);
  EXPECT_EQ(f1[rise].h, 92);
}

TEST(SolvePlayback, TallTowerLiftsOverTheTallestStack) {
  // 36 disks on the stock board: DH = 14 (524 / 36 = 14.6), top = 36 * 14 + 30.
  Puzzle p;
  p.setup(36, false, false, 0, /*animate=*/true);
  p.host.atMove(1, [&] { p.ctl.solveOrStop(); });
  p.solve();
  EXPECT_EQ(p.s.metrics.DiskHeight, 14);
  const auto f1 = framesOfMove(p.host, 1);
  ASSERT_FALSE(f1.empty());
  EXPECT_EQ(f1.front().h, 36 * 14);
  int highest = 0;
  for (const auto& f : f1) highest = std::max(highest, f.h);
  EXPECT_EQ(highest, 534);
  EXPECT_EQ(p.host.moves.size(), 1u);
}

TEST(SolvePlayback, AnimatedMoveShowsLabelsThenProcessesMessages) {
  Puzzle p;
  p.setup(3, false, false, /*delay=*/2, /*animate=*/true);
  p.solve();
  // Animation ignores the delay factor: no delay at all.
  EXPECT_TRUE(p.host.delays.empty());
  // Labels after every move, then a message pass inside the move and one more
  // at the end of its MoveTower3 call.
  EXPECT_EQ(p.host.passes, 14);
  ASSERT_EQ(p.host.labels.size(), 8u);
  for (std::int64_t k = 1; k <= 7; ++k) EXPECT_EQ(p.host.labels[static_cast<std::size_t>(k - 1)].moveCount, k);
  const auto& e = p.host.events;
  const auto firstSteps = std::find(e.begin(), e.end(), "steps:1");
  ASSERT_NE(firstSteps, e.end());
  ASSERT_GE(e.end() - firstSteps, 5);
  EXPECT_EQ(*(firstSteps + 1), "tick");
  EXPECT_EQ(*(firstSteps + 3), "percent:14.29");
  EXPECT_EQ(*(firstSteps + 4), "pass");
}

TEST(SolvePlayback, DirectPlaybackPausesAndRefreshesLabelsByDelay) {
  struct Case {
    int n;
    int delay;
    std::vector<std::int64_t> labelMoves;  // moves at which the labels are written
  };
  std::vector<std::int64_t> everyMove;
  for (std::int64_t k = 1; k <= 31; ++k) everyMove.push_back(k);
  everyMove.push_back(31);  // the finish
  const std::vector<Case> cases = {
      {5, 2, everyMove},
      {5, 20, everyMove},
      {10, 0, {1000, 1023}},
      {11, 0, {1000, 2000, 2047}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n) + ", delay " + std::to_string(c.delay));
    Puzzle p;
    p.host.logEvents = false;
    p.setup(c.n, false, false, c.delay);
    const std::uint64_t start = p.host.clock;
    p.solve();
    ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
    const auto moves = static_cast<std::int64_t>(p.host.moves.size());
    const int delayMs = 20 * c.delay;
    EXPECT_EQ(p.host.delays, std::vector<int>(c.delay > 0 ? static_cast<std::size_t>(moves) : 0u, delayMs));
    std::vector<std::int64_t> got;
    for (const auto& l : p.host.labels) got.push_back(l.moveCount);
    EXPECT_EQ(got, c.labelMoves);
    // Each label set shows the time the fake clock had reached: the delays so far.
    for (const auto& l : p.host.labels) {
      EXPECT_EQ(l.steps, std::to_string(l.moveCount));
      EXPECT_EQ(l.seconds, secondsText(l.moveCount * delayMs, "."));
      EXPECT_EQ(l.percent, percentText(l.moveCount, p.s.game.MinMoves, "."));
    }
    EXPECT_EQ(p.host.clock - start, static_cast<std::uint64_t>(moves * delayMs));
  }
}

// A fast run makes the calls that end before its next look up (its labels, a
// message pass) without looking up between their moves. What it shows is the
// same as when it looks at every call: the moves, the labels, the passes and
// where a paused run waits, also with the table changed behind its back.
struct FreeCallsCase {
  const char* name;
  int disks;
  int clockCheckEvery;
  bool heard;                 // the host hears each direct move
  std::int64_t pauseAt = 0;   // paused there, advanced twice, run to a call's end, resumed
  bool tableChanged = false;  // a pass empties peg C's count under the run
  bool list = false;          // the moves listed
  bool four = false;
};

struct SeenByHost {
  std::vector<std::string> events;
  std::vector<std::pair<std::int64_t, std::string>> labels;
  std::vector<std::tuple<int, int, int, std::int64_t>> moves;
  std::vector<std::int64_t> waitedAt;
  int passes = 0;
  int faults = 0;
  RunResult result;
};

SeenByHost runLookingUp(const FreeCallsCase& c, bool freeCalls) {
  Puzzle p;
  auto& h = p.host;
  h.clockCheckEveryMoves = c.clockCheckEvery;
  h.wholeCalls = freeCalls;
  h.hearsDirectMoves = c.heard;
  p.setup(c.disks, c.four, c.list);
  if (c.pauseAt > 0) {
    h.when = [&] { return p.s.game.MoveCount >= c.pauseAt; };
    h.action = [&] { p.ctl.togglePause(); };
    h.whileWaiting = {[&] { p.ctl.advance(); }, [&] { p.ctl.advance(); }, [&] { p.ctl.advanceToCallEnd(); },
                      [&] { p.ctl.togglePause(); }};
  } else if (c.tableChanged) {
    h.when = [&] { return p.s.game.MoveCount >= 300; };
    h.action = [&] { p.s.game.peg(3)[0] = kPegSlots - 2; };
  }
  p.solve();
  SeenByHost seen{h.events, {}, {}, h.waitedAt, h.passes, h.faults, resultOf(p)};
  for (const auto& l : h.labels) seen.labels.emplace_back(l.moveCount, l.steps + " " + l.seconds + " " + l.percent);
  for (const auto& m : h.moves) seen.moves.emplace_back(m.from, m.to, m.disk, m.moveCount);
  return seen;
}

TEST(SolvePlayback, CallsMadeWithoutLookingUpShowWhatALookAtEveryCallShows) {
  const std::vector<FreeCallsCase> cases = {
      {"a pass at every look", 9, 1, true},
      {"a pass every 64 moves", 12, 64, true},
      {"a pass every 100 moves, unheard", 12, 100, false},
      {"as the window: every 256 moves, unheard", 14, 256, false},
      {"paused at move 517", 12, 256, false, 517},
      {"paused at move 1000, heard", 11, 64, true, 1000},
      {"paused at the first pass, heard", 9, 256, true, 3},
      {"the table changed behind the run", 12, 256, false, 0, true},
      // Listed: each move made freely still writes its line.
      {"listed, a pass every 64 moves", 12, 64, true, 0, false, true},
      {"listed, paused at move 517", 12, 256, true, 517, false, true},
      {"listed, four pegs", 20, 16, true, 0, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SeenByHost looking = runLookingUp(c, false);
    const SeenByHost free = runLookingUp(c, true);
    EXPECT_EQ(free.events, looking.events);
    EXPECT_EQ(free.labels, looking.labels);
    EXPECT_EQ(free.moves, looking.moves);
    EXPECT_EQ(free.waitedAt, looking.waitedAt);
    EXPECT_EQ(free.passes, looking.passes);
    EXPECT_EQ(free.faults, looking.faults);
    expectSameResult(free.result, looking.result);
    if (c.pauseAt > 0) {
      EXPECT_FALSE(looking.waitedAt.empty());
    }
    if (!c.tableChanged) {
      EXPECT_EQ(looking.faults, 0);
    }
  }
}

// A move with a delay is shown, then the window takes up its events while the
// delay runs; the labels come once it has passed, then a pass.
TEST(SolvePlayback, DirectMoveWaitsItsDelayBeforeItsLabels) {
  Puzzle p;
  p.setup(3, false, false, /*delay=*/2);
  p.host.sep = ",";
  p.solve();
  const auto& e = p.host.events;
  const auto first = std::find(e.begin(), e.end(), "move:AC");
  ASSERT_GE(e.end() - first, 8);
  const std::vector<std::string> move1(first, first + 7);
  EXPECT_EQ(move1, (std::vector<std::string>{"move:AC", "pass", "delay:40", "steps:1", "tick", "seconds:0,04 c",
                                             "percent:14,29"}));
  EXPECT_EQ(first[7], "pass");
  EXPECT_EQ(p.host.seconds, "0,28 c");
}

TEST(SolvePlayback, ElapsedTimeBeyondThirtyTwoBitsOfMilliseconds) {
  Puzzle p;
  p.host.logEvents = false;
  p.setup(10, false);
  // 2^32 + 1234 ms pass during the run (the fake clock already stands past 2^32).
  p.host.atMove(500, [&] { p.host.clock += (std::uint64_t{1} << 32) + 1234; });
  p.solve();
  EXPECT_EQ(p.host.moves.size(), 1023u);
  ASSERT_EQ(p.host.labels.size(), 2u);
  EXPECT_EQ(p.host.labels[0].seconds, "4294968.53 c");
  EXPECT_EQ(p.host.seconds, "4294968.53 c");
}

// PlayMove on its own, on a board set up by hand.
TEST(SolvePlayback, PlayMoveUpdatesTheTableAndGuardsImpossibleMoves) {
  struct Case {
    const char* name;
    bool idle;
    int from;
    int to;
    int fromCount;  // count written into `from` before the move (-1: leave)
    int toCount;    // count written into `to` before the move (-1: leave)
    bool moves;
  };
  const std::vector<Case> cases = {
      {"legal", false, 1, 2, -1, -1, true},
      {"stop requested", true, 1, 2, -1, -1, false},
      {"source empty", false, 2, 3, -1, -1, false},
      {"source count negative", false, 1, 2, -3, -1, false},
      {"source count past the table", false, 1, 2, kPegSlots, -1, false},
      {"target full", false, 1, 2, -1, kPegSlots - 1, false},
      {"target count negative", false, 1, 2, -1, -1 - 5, false},
      {"same peg", false, 1, 1, -1, -1, false},
      {"peg outside the table", false, 1, 5, -1, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle p;
    p.setup(3, false);
    if (c.fromCount != -1) p.s.game.peg(c.from)[0] = c.fromCount;
    if (c.toCount != -1) p.s.game.peg(c.to)[0] = c.toCount;
    const PuzzleState before = p.s;
    if (!c.idle) p.s.run.begin(0);
    SolveContext ctx;
    Playback<ControlHost> playback(p.s, p.host, ctx);
    playback.PlayMove(c.from, c.to);
    EXPECT_EQ(p.host.passes, 0);
    if (!c.moves) {
      EXPECT_EQ(p.s.game.PegTable, before.game.PegTable);
      EXPECT_EQ(p.s.game.MoveCount, 0);
      EXPECT_TRUE(p.host.moves.empty());
      continue;
    }
    EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
    EXPECT_EQ(p.s.game.MoveCount, 1);
    ASSERT_EQ(p.host.moves.size(), 1u);
    const auto& m = p.host.moves[0];
    EXPECT_EQ(m.disk, 3);
    EXPECT_EQ(m.fromSlot, 3);
    EXPECT_EQ(m.toSlot, 1);
    EXPECT_EQ(p.s.game.count(1), 2);
    EXPECT_EQ(p.s.game.count(2), 1);
    EXPECT_EQ(p.s.game.peg(2)[1], 3);
    EXPECT_EQ(p.s.game.peg(1)[3], 3);  // the vacated slot keeps its value
    // Delay 0 and not the 1000th move: no labels, no delay.
    EXPECT_TRUE(p.host.labels.empty());
    EXPECT_TRUE(p.host.delays.empty());
  }
}

}  // namespace
}  // namespace hanoi::test
