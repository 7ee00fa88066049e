// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A paused solve run played on to the end of a call (Shift+N, or a line of
// the calls window chosen), through the controller, with the recording host
// waiting as the window does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stats_text.h"
#include "solver/call_stack.h"
#include "support/recording_host.h"
#include "support/run_result.h"
#include "support/run_stops.h"

namespace hanoi::test {
namespace {

struct Mode {
  const char* name;
  int delay;
  bool animate;
  bool hears;
};
const Mode kModes[] = {
    {"fast, unheard", 0, false, false},
    {"fast, heard", 0, false, true},
    {"with a delay", 2, false, true},
    {"animated", 0, true, true},
};

void setUp(Puzzle& p, const Mode& m, int disks, bool four) {
  p.host.hearsDirectMoves = m.hears;
  p.host.logEvents = false;
  p.setup(disks, four, /*list=*/true, m.delay, m.animate);
}

RunResult plainRun(const Mode& m, int disks, bool four) {
  Puzzle p;
  setUp(p, m, disks, four);
  p.solve();
  return resultOf(p);
}

// The calls of a run with more than two moves, as their first and last
// moves, worked out by hand from the solutions' recursion. Three pegs: the
// calls of k disks are the blocks of 2^k - 1 moves between multiples of 2^k.
// Four pegs, 6 disks: 3 disks parked (moves 1-5, the small tower's scheme), 3
// disks with three pegs (6-12, with its calls of 2 disks), the parked 3 back
// (13-17, the same scheme).
struct Span {
  std::int64_t first, last;
};
std::vector<Span> threePegCalls(int disks) {
  std::vector<Span> out;
  for (int k = 2; k <= disks; ++k)
    for (std::int64_t at = 0; at < (std::int64_t{1} << disks); at += std::int64_t{1} << k)
      out.push_back({at + 1, at + (std::int64_t{1} << k) - 1});
  return out;
}
const std::vector<Span> kFourPegs6{{1, 17}, {1, 5}, {6, 12}, {6, 8}, {10, 12}, {13, 17}};

// Where Shift+N stops after `made` moves: the nearest end of a call under
// way at the next move that ends after it.
std::int64_t stopAfter(const std::vector<Span>& calls, std::int64_t made) {
  std::int64_t stop = made + 1;
  for (const Span& c : calls)
    if (c.first <= made + 1 && c.last > made + 1 && (stop == made + 1 || c.last < stop)) stop = c.last;
  return stop;
}

struct Case {
  const char* name;
  bool four;
  int disks;
  std::int64_t pausedAt;  // the run waits here, or after the move under way then
  int presses;
};
const Case kInnermost[] = {
    {"three pegs from move 1", false, 5, 1, 3},          {"three pegs from move 4", false, 5, 4, 2},
    {"three pegs, a call of two disks", false, 5, 9, 2}, {"four pegs", true, 6, 1, 3},
    {"four pegs, the three-peg middle", true, 6, 6, 2},
};

// The example of the key's description, as it stands.
TEST(CallEnd, FiveDisksFromMoveOneStopAfterMoves3And7And15) {
  const auto calls = threePegCalls(5);
  EXPECT_EQ(stopAfter(calls, 1), 3);
  EXPECT_EQ(stopAfter(calls, 3), 7);
  EXPECT_EQ(stopAfter(calls, 7), 15);
  EXPECT_EQ(stopAfter(kFourPegs6, 1), 5);
  EXPECT_EQ(stopAfter(kFourPegs6, 5), 8);
  EXPECT_EQ(stopAfter(kFourPegs6, 8), 12);
}

TEST(CallEnd, ShiftNStopsAtTheLastMoveOfTheInnermostCallWithMovesLeft) {
  for (const Mode& m : kModes)
    for (const Case& c : kInnermost) {
      SCOPED_TRACE(std::string(m.name) + ", " + c.name);
      const RunResult plain = plainRun(m, c.disks, c.four);
      const std::vector<Span> calls = c.four ? kFourPegs6 : threePegCalls(c.disks);
      Puzzle p;
      setUp(p, m, c.disks, c.four);
      auto& h = p.host;
      h.when = [&] { return p.s.game.MoveCount >= c.pausedAt; };
      h.action = [&] { p.ctl.togglePause(); };
      std::vector<std::string> stepsShown;
      for (int i = 0; i < c.presses; ++i) h.whileWaiting.push_back([&] { p.ctl.advanceToCallEnd(); });
      h.whileWaiting.push_back([&] {
        stepsShown.push_back(h.steps);
        p.ctl.togglePause();
      });
      p.solve();
      ASSERT_EQ(h.faults, 0) << h.firstFault;
      ASSERT_FALSE(h.waitedAt.empty());
      const std::int64_t first = h.waitedAt[0];
      ASSERT_TRUE(first == c.pausedAt || first == c.pausedAt + 1) << first;
      std::vector<std::int64_t> expected{first};
      for (int i = 0; i < c.presses; ++i) expected.push_back(stopAfter(calls, expected.back()));
      EXPECT_EQ(h.waitedAt, expected);
      // The last wait shows the labels of the moves made.
      ASSERT_EQ(stepsShown.size(), 1u);
      EXPECT_EQ(stepsShown[0], stepsText(expected.back()));
      // The run ends as one never paused.
      expectSameResult(p, plain);
      EXPECT_EQ(h.steps, stepsText(plain.moves));
      EXPECT_FALSE(p.s.run.running());
    }
}

// A line of the calls window chosen: the run stops at the end of that call,
// the outer ones included; the run is still the plain one.
TEST(CallEnd, AChosenLineStopsAtTheEndOfItsCall) {
  struct Chosen {
    const char* name;
    bool four;
    int disks;
    std::int64_t pausedAt;
    std::size_t line;  // 0: the outermost
    std::int64_t stop;
  };
  const Chosen cases[] = {
      {"three pegs, the innermost", false, 5, 1, 3, 3},     {"three pegs, 4 disks' call", false, 5, 1, 1, 15},
      {"three pegs, 3 disks' call", false, 5, 1, 2, 7},     {"three pegs, from move 17", false, 5, 17, 2, 23},
      {"four pegs, the three-peg part", true, 6, 7, 1, 12},
  };
  for (const Mode& m : kModes)
    for (const Chosen& c : cases) {
      SCOPED_TRACE(std::string(m.name) + ", " + c.name);
      const RunResult plain = plainRun(m, c.disks, c.four);
      Puzzle p;
      setUp(p, m, c.disks, c.four);
      auto& h = p.host;
      p.ctl.toggleCallsWindow();
      h.when = [&] { return p.s.game.MoveCount >= c.pausedAt; };
      h.action = [&] { p.ctl.togglePause(); };
      std::string chosenLine;
      h.whileWaiting = {[&] {
                          p.ctl.showCalls();  // as the window does when it shows the pause
                          ASSERT_LT(c.line, h.calls.calls.size());
                          chosenLine = h.calls.calls[c.line].text;
                          p.ctl.chooseCall(c.line);
                        },
                        [&] { p.ctl.togglePause(); }};
      p.solve();
      ASSERT_EQ(h.faults, 0) << h.firstFault;
      // Paused where asked, or after the move under way then: the same call.
      ASSERT_EQ(h.waitedAt.size(), 2u);
      EXPECT_TRUE(h.waitedAt[0] == c.pausedAt || h.waitedAt[0] == c.pausedAt + 1) << h.waitedAt[0];
      EXPECT_EQ(h.waitedAt[1], c.stop) << chosenLine;
      expectSameResult(p, plain);
    }
}

// The outermost call's end is the run's: it waits at its last move, as N
// pressed up to it would, and ends once resumed.
TEST(CallEnd, TheOutermostLineRunsOnToTheRunsLastMove) {
  Puzzle p;
  p.setup(5, false, /*list=*/true);
  auto& h = p.host;
  p.ctl.toggleCallsWindow();
  h.atMove(2, [&] { p.ctl.togglePause(); });
  h.whileWaiting = {[&] {
                      p.ctl.showCalls();
                      p.ctl.chooseCall(0);
                    },
                    [&] { p.ctl.togglePause(); }};
  p.solve();
  ASSERT_EQ(h.faults, 0) << h.firstFault;
  ASSERT_EQ(h.waitedAt.size(), 2u);
  EXPECT_EQ(h.waitedAt[1], 31);
  EXPECT_EQ(p.s.game.MoveCount, 31);
  EXPECT_FALSE(p.s.run.running());
  EXPECT_FALSE(p.s.run.paused());
}

// Without a paused run the keys do nothing: in hand play, and while a run
// makes its moves unpaused.
TEST(CallEnd, NothingWithoutAPausedRun) {
  Puzzle p;
  p.setup(5, false, /*list=*/true);
  p.ctl.toggleCallsWindow();
  p.ctl.advanceToCallEnd();
  p.ctl.chooseCall(0);
  EXPECT_EQ(p.s.game.MoveCount, 0);
  EXPECT_FALSE(p.s.run.paused());
  auto& h = p.host;
  int released = 0;
  h.onEveryPass = [&] {
    p.ctl.advanceToCallEnd();
    p.ctl.showCalls();
    p.ctl.chooseCall(1);
    released += p.s.run.paused();
  };
  p.solve();
  ASSERT_EQ(h.faults, 0) << h.firstFault;
  EXPECT_EQ(released, 0);
  EXPECT_TRUE(h.waitedAt.empty());
  EXPECT_EQ(p.s.game.MoveCount, 31);
}

// Whatever ends a pause ends a run to a call's end too: after a stop the
// run makes no move and waits no more; P lets it run on to its end.
TEST(CallEnd, EveryActionThatEndsAPauseEndsIt) {
  struct StopCase {
    const char* name;
    RunStop stop;
    bool animate;
  };
  const StopCase cases[] = {
      {"P", RunStop::Pause, false},
      {"solve button", RunStop::SolveButton, false},
      {"reset button", RunStop::ResetButton, true},
      {"spin click", RunStop::SpinClick, false},
      {"peg count", RunStop::PegCount, true},
      {"close", RunStop::CloseWindow, false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle p;
    p.setup(6, false, /*list=*/true, 0, c.animate);
    auto& h = p.host;
    p.ctl.toggleCallsWindow();
    h.atMove(1, [&] { p.ctl.togglePause(); });
    // On to the end of the whole run (63), stopped at move 20 or after.
    h.whileWaiting = {[&] {
      p.ctl.showCalls();
      p.ctl.chooseCall(0);
    }};
    std::int64_t stoppedAt = -1;
    h.onEveryPass = [&] {
      if (stoppedAt >= 0 || p.s.game.MoveCount < 20) return;
      stoppedAt = p.s.game.MoveCount;
      stopRun(c.stop, p);  // P ends the pause: the run goes on unpaused
      EXPECT_FALSE(p.s.run.paused());
    };
    p.solve();
    ASSERT_EQ(h.faults, 0) << h.firstFault;
    EXPECT_EQ(h.waitedAt, std::vector<std::int64_t>{1}) << "the run waited again";
    ASSERT_GE(stoppedAt, 20);
    ASSERT_LT(stoppedAt, 63);
    EXPECT_FALSE(p.s.run.running());
    EXPECT_FALSE(p.s.run.paused());
    switch (c.stop) {
      case RunStop::Pause:
        EXPECT_EQ(p.s.game.MoveCount, 63);
        break;
      case RunStop::PegCount:
        EXPECT_EQ(p.s.game.MoveCount, 0);
        EXPECT_TRUE(p.s.metrics.FourPegs);
        break;
      default:
        EXPECT_EQ(p.s.game.MoveCount, stoppedAt);
        EXPECT_EQ(p.listTexts().size(), static_cast<std::size_t>(stoppedAt));
    }
    EXPECT_EQ(h.bitmapReleases, c.stop == RunStop::CloseWindow ? 1 : 0);
  }
}

// The rule over whole three-peg runs, against the closed form: the calls of
// k disks are the blocks of 2^k - 1 moves between multiples of 2^k, so the
// next move m lies in one that ends after it for the least k >= 2 with
// neither m nor m + 1 a multiple of 2^k.
TEST(CallEnd, ThreePegStopsFollowTheBlocksOfTheRecursion) {
  for (int disks = 1; disks <= 14; ++disks) {
    const std::uint64_t total = (std::uint64_t{1} << disks) - 1;
    for (std::uint64_t made = 0; made < total; ++made) {
      const std::uint64_t m = made + 1;
      std::uint64_t expected = m;  // no call with more than this move left: the last move
      for (int k = 2; k <= disks; ++k) {
        const std::uint64_t block = std::uint64_t{1} << k;
        if (m % block != 0 && (m + 1) % block != 0) {
          expected = (m / block + 1) * block - 1;
          break;
        }
      }
      ASSERT_EQ(callEndAfter(3, disks, made), expected) << disks << " disks, made " << made;
    }
    EXPECT_EQ(callEndAfter(3, disks, total), 0u);
  }
}

}  // namespace
}  // namespace hanoi::test
