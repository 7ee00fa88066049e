// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A start clicked right after a stop, among the same events: the stop has
// ended the old run in its own handler, so the new one begins at once from
// the reset board with "Стоп" and makes its first step (its first move)
// before the events after it are taken up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/min_moves.h"
#include "core/stats_text.h"
#include "support/recording_host.h"
#include "support/run_stops.h"

namespace hanoi::test {
namespace {

long count(const std::vector<std::string>& events, const std::string& e) {
  return std::count(events.begin(), events.end(), e);
}

// The events from the last start of a run on.
std::vector<std::string> fromLastStart(const std::vector<std::string>& events) {
  auto start = std::find_if(events.rbegin(), events.rend(),
                            [](const std::string& e) { return e.rfind("caption:Стоп", 0) == 0; });
  return {start == events.rend() ? events.begin() : std::prev(start.base()), events.end()};
}

TEST(StartAfterStop, AStopActionAfterItStopsTheNewRunAfterItsFirstMove) {
  struct Case {
    const char* what;
    RunStop after;
    bool four;
    bool animate;
    int delay;
  };
  const Case cases[] = {
      {"stop, three pegs", RunStop::SolveButton, false, false, 0},
      {"stop, four pegs", RunStop::SolveButton, true, false, 0},
      {"stop, animated", RunStop::SolveButton, false, true, 0},
      {"stop, with a pause", RunStop::SolveButton, false, false, 3},
      {"reset, three pegs", RunStop::ResetButton, false, false, 0},
      {"reset, four pegs", RunStop::ResetButton, true, false, 0},
      {"spin click, three pegs", RunStop::SpinClick, false, false, 0},
      {"spin click, four pegs, animated", RunStop::SpinClick, true, true, 0},
      {"peg count, three pegs", RunStop::PegCount, false, false, 0},
      {"peg count, four pegs", RunStop::PegCount, true, false, 0},
  };
  constexpr int kDisks = 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Puzzle p;
    p.setup(kDisks, c.four, /*list=*/true, c.delay, c.animate);
    auto& h = p.host;
    h.atMove(5, [&] {
      p.ctl.solveOrStop();  // stop
      p.ctl.solveOrStop();  // start: its first move
      // A spin click moves the disk count before its event.
      if (c.after == RunStop::SpinClick) h.disks = kDisks + 1;
      stopRun(c.after, p);
    });
    p.solve();
    ASSERT_TRUE(h.fired);
    ASSERT_EQ(h.faults, 0) << h.firstFault;

    // The new run began: the board reset, "Стоп", then its first move, after
    // which the action stopped it; nothing was stepped after that.
    EXPECT_EQ(count(h.events, "caption:Стоп idle=0 gen=2 size=0"), 1);
    EXPECT_EQ(h.moves.size(), h.movesAtFire + 1);
    const std::vector<std::string> newRun = fromLastStart(h.events);
    EXPECT_EQ(std::count(newRun.begin(), newRun.end(), "pass"), 0);
    EXPECT_FALSE(h.stepDue);
    EXPECT_TRUE(p.s.SolverIdle());
    EXPECT_FALSE(p.s.run.running());
    EXPECT_EQ(h.caption, "Решение");
    // The run took the disk count of the moment its start was clicked.
    EXPECT_EQ(p.s.game.DiskCount, kDisks);

    if (c.after == RunStop::PegCount) {
      // Stopped, and the board reset in the other layout.
      EXPECT_EQ(p.s.metrics.FourPegs, !c.four);
      EXPECT_EQ(p.s.game.count(1), kDisks);
      EXPECT_EQ(p.s.game.MoveCount, 0);
      EXPECT_EQ(p.s.game.MinMoves, minMovesFor(kDisks, !c.four));
      EXPECT_TRUE(h.lines.empty());
      EXPECT_EQ(h.steps, "0");
      continue;
    }
    // Stopped after its first move: the position stays, the list holds that move.
    EXPECT_EQ(p.s.metrics.FourPegs, c.four);
    EXPECT_EQ(p.s.game.MoveCount, 1);
    EXPECT_EQ(p.s.game.count(1), kDisks - 1);
    ASSERT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.lines.text(0), std::string("1\tA до ") + pegLetter(h.moves.back().to));
    EXPECT_EQ(h.steps, "1");
    EXPECT_EQ(h.percent, percentText(1, p.s.game.MinMoves, "."));
  }
}

// Further clicks among the same events follow in order: a stop, then another
// start, which plays in full.
TEST(StartAfterStop, TheActionsAfterItFollowInOrder) {
  Puzzle p;
  p.setup(5, false, /*list=*/true);
  p.host.atMove(4, [&] {
    p.ctl.solveOrStop();  // stop
    p.ctl.solveOrStop();  // start
    p.ctl.solveOrStop();  // stops the new run
    p.ctl.solveOrStop();  // and starts one more after it
  });
  p.solve();
  ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
  EXPECT_EQ(count(p.host.events, "caption:Стоп idle=0 gen=2 size=0"), 1);
  EXPECT_EQ(count(p.host.events, "caption:Стоп idle=0 gen=3 size=0"), 1);
  EXPECT_EQ(p.host.moves.size(), p.host.movesAtFire + 1 + 31);
  EXPECT_EQ(p.host.lines.size(), 31u);
  EXPECT_EQ(p.host.steps, "31");
  EXPECT_EQ(p.s.game.count(3), 5);
  EXPECT_EQ(p.host.caption, "Решение");
}

// P and N after such a start reach the new run after its first move: P
// pauses it and each N releases one more move, after which the run waits.
TEST(StartAfterStop, PauseAndAdvanceAfterItReachTheNewRunAfterItsFirstMove) {
  enum class Key { P, N };
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::vector<std::int64_t> waits;  // MoveCount at each look that found the new run waiting
  };
  const Case cases[] = {
      {"P", {Key::P}, {1}},
      {"P N", {Key::P, Key::N}, {2}},
      {"P N N", {Key::P, Key::N, Key::N}, {3}},
      {"N alone: nothing is paused", {Key::N}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Puzzle p;
    p.setup(6, false, /*list=*/true);
    auto& h = p.host;
    h.atMove(5, [&] {
      p.ctl.solveOrStop();  // stop
      p.ctl.solveOrStop();  // start: its first move
      EXPECT_EQ(p.s.game.MoveCount, 1);
      for (const Key k : c.keys) k == Key::P ? p.ctl.togglePause() : p.ctl.advance();
      EXPECT_EQ(p.s.run.paused(), c.keys.front() == Key::P);
    });
    h.whileWaiting = {[&] {
      EXPECT_TRUE(p.s.run.paused());
      EXPECT_EQ(h.steps, std::to_string(p.s.game.MoveCount));  // the waiting run shows where it stands
      p.ctl.togglePause();
    }};
    p.solve();
    ASSERT_TRUE(h.fired);
    ASSERT_EQ(h.faults, 0) << h.firstFault;
    EXPECT_EQ(h.waitedAt, c.waits);
    // Resumed, the new run played to its end.
    EXPECT_EQ(h.moves.size(), h.movesAtFire + 63);
    EXPECT_EQ(p.s.game.count(3), 6);
    EXPECT_EQ(h.lines.size(), 63u);
    EXPECT_FALSE(p.s.run.running());
    EXPECT_FALSE(p.s.run.paused());
  }
}

}  // namespace
}  // namespace hanoi::test
