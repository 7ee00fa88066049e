// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Pausing a solve run and advancing it one move at a time (N), through the
// controller, with the recording host waiting as the window does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stats_text.h"
#include "support/recording_host.h"
#include "support/run_result.h"
#include "support/run_stops.h"

namespace hanoi::test {
namespace {

// How a run plays its moves.
struct Mode {
  const char* name;
  bool four;
  int disks;
  bool list;
  int delay;
  bool animate;
  bool hears;  // the host hears each direct move (off: the fast run that draws from the table)
};

const Mode kModes[] = {
    {"fast, unheard", false, 12, false, 0, false, false},  {"fast, heard", false, 12, false, 0, false, true},
    {"fast, listed", false, 12, true, 0, false, true},     {"with a delay", false, 6, true, 3, false, true},
    {"animated", false, 4, false, 0, true, true},          {"four pegs, listed", true, 9, true, 0, false, true},
    {"four pegs, animated", true, 6, true, 0, true, true},
};

void setUp(Puzzle& p, const Mode& m) {
  p.host.hearsDirectMoves = m.hears;
  p.host.logEvents = false;
  p.setup(m.disks, m.four, m.list, m.delay, m.animate);
}

// The whole run without a pause.
RunResult plainRun(const Mode& m) {
  Puzzle p;
  setUp(p, m);
  p.solve();
  return resultOf(p);
}

TEST(PauseAndAdvance, AnAdvanceMakesExactlyOneMoveAndTheRunWaitsAgain) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    const RunResult plain = plainRun(m);
    for (const std::size_t at : {std::size_t{1}, std::size_t{6}, std::size_t{11}}) {
      SCOPED_TRACE("paused after move " + std::to_string(at));
      Puzzle p;
      setUp(p, m);
      auto& h = p.host;
      std::int64_t pausedAt = -1;
      h.when = [&] { return p.s.game.MoveCount >= static_cast<std::int64_t>(at); };
      h.action = [&] {
        pausedAt = p.s.game.MoveCount;
        p.ctl.togglePause();
        EXPECT_TRUE(p.s.run.paused());
      };
      std::vector<std::string> stepsShown, listShown;
      const auto advance = [&] {
        stepsShown.push_back(h.steps);
        p.ctl.advance();
      };
      h.whileWaiting = {advance, advance, advance, [&] {
                          stepsShown.push_back(h.steps);
                          p.ctl.togglePause();
                        }};
      p.solve();

      ASSERT_EQ(h.faults, 0) << h.firstFault;
      ASSERT_GE(pausedAt, static_cast<std::int64_t>(at));
      // It waits right after the pass that paused it, and after each N's one move.
      ASSERT_EQ(h.waitedAt, (std::vector<std::int64_t>{pausedAt, pausedAt + 1, pausedAt + 2, pausedAt + 3}));
      // Each wait shows the labels of the moves made, as after a move with a pause.
      for (std::size_t i = 0; i < stepsShown.size(); ++i)
        EXPECT_EQ(stepsShown[i], stepsText(pausedAt + static_cast<std::int64_t>(i))) << "wait " << i;
      // The paused and advanced run ends as the plain one.
      expectSameResult(p, plain);
      EXPECT_EQ(h.steps, stepsText(plain.moves));
      EXPECT_FALSE(p.s.run.paused());
      EXPECT_FALSE(p.s.run.running());
      EXPECT_EQ(h.caption, "Решение");
    }
  }
}

// While it waits, the list shows exactly the moves made.
TEST(PauseAndAdvance, TheListFollowsEachAdvance) {
  Puzzle p;
  p.setup(4, false, /*list=*/true);
  auto& h = p.host;
  h.atMove(3, [&] { p.ctl.togglePause(); });
  std::vector<std::size_t> listed;
  const auto advance = [&] {
    listed.push_back(h.lines.size());
    p.ctl.advance();
  };
  h.whileWaiting = {advance, advance, [&] {
                      listed.push_back(h.lines.size());
                      p.ctl.togglePause();
                    }};
  p.solve();
  ASSERT_EQ(h.faults, 0) << h.firstFault;
  ASSERT_EQ(h.waitedAt.size(), 3u);
  for (std::size_t i = 0; i < listed.size(); ++i)
    EXPECT_EQ(listed[i], static_cast<std::size_t>(h.waitedAt[i])) << "wait " << i;
  EXPECT_EQ(p.listTexts().back(), "15\tB до C");
}

// Many pauses and steps at moves of every kind (the last move included)
// change nothing of the result.
TEST(PauseAndAdvance, PausesAndAdvancesAnywhereLeaveTheResultOfAPlainRun) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    const RunResult plain = plainRun(m);
    Puzzle p;
    setUp(p, m);
    auto& h = p.host;
    std::int64_t next = 1;
    int steps = 0;
    std::function<void()> pauseHere = [&] {
      p.ctl.togglePause();
      // Two steps, then resume; the next pause some moves on.
      h.whileWaiting.push_back([&] {
        ++steps;
        p.ctl.advance();
      });
      h.whileWaiting.push_back([&] {
        ++steps;
        p.ctl.advance();
      });
      h.whileWaiting.push_back([&] {
        p.ctl.togglePause();
        next = p.s.game.MoveCount + 1 + (p.s.game.MoveCount * 7) % 5;
        h.fired = false;
      });
    };
    h.when = [&] { return p.s.game.MoveCount >= next; };
    h.action = pauseHere;
    p.solve();
    ASSERT_EQ(h.faults, 0) << h.firstFault;
    EXPECT_GE(steps, 6);
    expectSameResult(p, plain);
  }
}

// A paused run at its very last pass: N has no move left, the run ends.
TEST(PauseAndAdvance, AnAdvanceAfterTheLastMoveEndsTheRun) {
  Puzzle p;
  p.setup(3, false, /*list=*/true);
  auto& h = p.host;
  h.atMove(7, [&] { p.ctl.togglePause(); });
  h.whileWaiting = {[&] { p.ctl.advance(); }};
  p.solve();
  ASSERT_EQ(h.faults, 0) << h.firstFault;
  EXPECT_EQ(h.waitedAt, std::vector<std::int64_t>{7});
  EXPECT_EQ(p.s.game.MoveCount, 7);
  EXPECT_FALSE(p.s.run.paused());
  EXPECT_EQ(h.caption, "Решение");
  EXPECT_EQ(h.percent, "100");
}

TEST(PauseAndAdvance, EveryStopActionEndsAPausedRun) {
  struct Case {
    const char* name;
    RunStop stop;
    bool animate;
  };
  const Case cases[] = {
      {"solve button", RunStop::SolveButton, false}, {"reset button", RunStop::ResetButton, false},
      {"spin click", RunStop::SpinClick, true},      {"peg count", RunStop::PegCount, false},
      {"close", RunStop::CloseWindow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle p;
    p.setup(6, false, /*list=*/true, 0, c.animate);
    auto& h = p.host;
    h.atMove(10, [&] { p.ctl.togglePause(); });
    std::int64_t stoppedAt = -1;
    h.whileWaiting = {[&] { p.ctl.advance(); },
                      [&] {
                        stoppedAt = p.s.game.MoveCount;
                        stopRun(c.stop, p);
                        // The pause ends with the run.
                        EXPECT_FALSE(p.s.run.paused());
                      }};
    p.solve();
    ASSERT_EQ(h.faults, 0) << h.firstFault;
    ASSERT_EQ(h.waitedAt.size(), 2u) << "the run waited again after the stop";
    EXPECT_EQ(stoppedAt, h.waitedAt[0] + 1);
    EXPECT_FALSE(p.s.run.running());
    EXPECT_FALSE(p.s.run.paused());
    EXPECT_EQ(h.caption, "Решение");
    if (c.stop == RunStop::PegCount) {
      // Stopped and reset in the four-peg layout.
      EXPECT_EQ(p.s.game.MoveCount, 0);
      EXPECT_TRUE(p.s.metrics.FourPegs);
      EXPECT_EQ(h.steps, "0");
    } else {
      // No move after the stop; the board keeps the position reached.
      EXPECT_EQ(p.s.game.MoveCount, stoppedAt);
      EXPECT_EQ(p.listTexts().size(), static_cast<std::size_t>(stoppedAt));
      EXPECT_EQ(h.steps, stepsText(stoppedAt));
    }
    EXPECT_EQ(h.bitmapReleases, c.stop == RunStop::CloseWindow ? 1 : 0);
  }
}

// The time label counts the run's time without the time spent paused; the
// label stays at the time of the pause, N's move included.
TEST(PauseAndAdvance, PausedTimeIsNotTheRunsTime) {
  const auto finalSeconds = [](bool withPause) {
    Puzzle p;
    p.setup(5, false, /*list=*/false, /*delay=*/2);
    auto& h = p.host;
    std::vector<std::string> shown;
    std::int64_t pausedAt = -1;
    if (withPause) {
      h.atMove(4, [&] {
        pausedAt = p.s.game.MoveCount;
        p.ctl.togglePause();
      });
      h.whileWaiting = {[&] {
                          h.clock += 90'000;  // a minute and a half paused
                          p.ctl.advance();
                        },
                        [&] {
                          shown.push_back(h.seconds);
                          h.clock += 30'000;
                          p.ctl.togglePause();
                        }};
    }
    p.solve();
    EXPECT_EQ(h.faults, 0) << h.firstFault;
    if (withPause) {
      // P came as move pausedAt began its delay: N's move showed the time at
      // the pause, the moves before it of 2 × 20 ms each.
      EXPECT_GE(pausedAt, 4);
      EXPECT_EQ(shown, std::vector<std::string>{secondsText((pausedAt - 1) * 40, h.sep)});
    }
    return h.seconds;
  };
  EXPECT_EQ(finalSeconds(false), secondsText(31 * 40, "."));
  // The rest of the delay P came in, and the delay of the move N made, lie
  // within the paused time.
  EXPECT_EQ(finalSeconds(true), secondsText(29 * 40, "."));
}

// Nothing to pause or advance without a run making moves.
TEST(PauseAndAdvance, KeysDoNothingWithoutARunMakingMoves) {
  Puzzle p;
  p.setup(4, false, /*list=*/true);
  p.ctl.togglePause();
  EXPECT_FALSE(p.s.run.paused());
  p.ctl.advance();
  EXPECT_EQ(p.s.game.MoveCount, 0);
  EXPECT_FALSE(p.s.run.paused());
  // Right after a stop, among the same events: no run, no pause either.
  auto& h = p.host;
  h.atMove(5, [&] {
    p.ctl.solveOrStop();
    p.ctl.togglePause();
    EXPECT_FALSE(p.s.run.paused());
    p.ctl.advance();
  });
  p.solve();
  ASSERT_EQ(h.faults, 0) << h.firstFault;
  EXPECT_TRUE(h.waitedAt.empty());
  EXPECT_EQ(p.s.game.MoveCount, static_cast<std::int64_t>(h.movesAtFire));
  // N without a pause does not change the run.
  Puzzle q;
  q.setup(4, false, /*list=*/true);
  q.host.atMove(2, [&] { q.ctl.advance(); });
  q.solve();
  EXPECT_TRUE(q.host.waitedAt.empty());
  EXPECT_EQ(q.s.game.MoveCount, 15);
}

// Steps pressed while the released move is still under way add up: each
// makes one move.
TEST(PauseAndAdvance, AdvancesPressedTogetherEachMakeOneMove) {
  Puzzle p;
  p.setup(5, false, /*list=*/false, /*delay=*/0, /*animate=*/false);
  auto& h = p.host;
  h.atMove(6, [&] { p.ctl.togglePause(); });
  h.whileWaiting = {[&] {
                      p.ctl.advance();
                      p.ctl.advance();
                      p.ctl.advance();
                    },
                    [&] { p.ctl.togglePause(); }};
  p.solve();
  ASSERT_EQ(h.faults, 0) << h.firstFault;
  ASSERT_EQ(h.waitedAt.size(), 2u);
  EXPECT_EQ(h.waitedAt[1], h.waitedAt[0] + 3);
  EXPECT_EQ(p.s.game.MoveCount, 31);
}

}  // namespace
}  // namespace hanoi::test
