// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A start clicked while a stopped run unwinds waits for that run to return.
// The actions that come after it in the same message passes reach the new run
// at its first message pass, as they would have reached a run started at
// once: it begins from the reset board with "Стоп" and is stopped there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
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

TEST(DeferredStart, AStopActionAfterItStopsTheNewRunAtItsFirstMessagePass) {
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
      p.ctl.solveOrStop();  // start, deferred
      // A spin click moves the disk count before its event.
      if (c.after == RunStop::SpinClick) h.disks = kDisks + 1;
      stopRun(c.after, p);
    });
    p.solve();
    ASSERT_TRUE(h.fired);
    ASSERT_EQ(h.faults, 0) << h.firstFault;

    // The new run began: the board reset, "Стоп", then its first move and its
    // first message pass, where it was stopped.
    EXPECT_EQ(count(h.events, "caption:Стоп idle=0 gen=2 size=0"), 1);
    EXPECT_EQ(h.moves.size(), h.movesAtFire + 1);
    // The held action came first at that pass: the solve button's stop puts
    // the caption back there, the peg count resets the board there.
    const std::vector<std::string> newRun = fromLastStart(h.events);
    const auto firstPass = std::find(newRun.begin(), newRun.end(), "pump");
    ASSERT_NE(firstPass, newRun.end());
    ASSERT_NE(firstPass + 1, newRun.end());
    if (c.after == RunStop::SolveButton) {
      EXPECT_EQ(firstPass[1].rfind("caption:Решение idle=1", 0), 0u) << firstPass[1];
    }
    if (c.after == RunStop::PegCount) {
      EXPECT_EQ(firstPass[1].rfind("repaint idle=1 gen=3", 0), 0u) << firstPass[1];
    }
    EXPECT_TRUE(p.s.SolverIdle());
    EXPECT_FALSE(p.s.run.running());
    EXPECT_EQ(h.caption, "Решение");
    EXPECT_EQ(h.windowCloses, 0);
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

// Further clicks in the same passes follow in order: a stop, then another
// start, which waits for the stopped new run and then plays in full.
TEST(DeferredStart, TheActionsAfterItFollowInOrder) {
  Puzzle p;
  p.setup(5, false, /*list=*/true);
  p.host.atMove(4, [&] {
    p.ctl.solveOrStop();  // stop
    p.ctl.solveOrStop();  // start, deferred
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

// A close in the same passes wins: no new run, and what waited for it is dropped.
TEST(DeferredStart, ACloseWinsOverTheStartAndWhatCameAfterIt) {
  const std::vector<std::pair<const char*, std::function<void(Puzzle&)>>> afterStart = {
      {"stop", [](Puzzle& p) { p.ctl.solveOrStop(); }},
      {"reset", [](Puzzle& p) { p.ctl.reset(); }},
      {"peg count", [](Puzzle& p) { p.ctl.choosePegCount(true); }},
  };
  for (const auto& [what, action] : afterStart) {
    SCOPED_TRACE(what);
    Puzzle p;
    p.setup(6, false, /*list=*/true);
    p.host.atMove(3, [&, &action = action] {
      p.ctl.solveOrStop();
      p.ctl.solveOrStop();
      action(p);
      EXPECT_FALSE(p.ctl.close());
    });
    p.solve();
    EXPECT_EQ(p.host.windowCloses, 1);
    EXPECT_EQ(count(p.host.events, "caption:Стоп idle=0 gen=2 size=0"), 0);
    EXPECT_EQ(p.host.moves.size(), p.host.movesAtFire);
    // The stopped run's position, three pegs still: nothing held was carried out.
    EXPECT_FALSE(p.s.metrics.FourPegs);
    EXPECT_EQ(p.s.game.MoveCount, static_cast<std::int64_t>(p.host.movesAtFire));
    // Nothing left to happen at a later pass either.
    const int pumps = p.host.pumps;
    p.host.pump();
    EXPECT_EQ(p.host.pumps, pumps + 1);
    EXPECT_FALSE(p.s.metrics.FourPegs);
    EXPECT_EQ(p.s.game.MoveCount, static_cast<std::int64_t>(p.host.movesAtFire));
    EXPECT_FALSE(p.s.run.running());
  }
}

// P and N after such a start are held as the other clicks are: at the new
// run's first message pass (after its first move) P pauses it and each N
// releases one more move, after which the run waits.
TEST(DeferredStart, PauseAndAdvanceAfterItReachTheNewRunAtItsFirstMessagePass) {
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
      p.ctl.solveOrStop();  // start, deferred
      for (const Key k : c.keys) k == Key::P ? p.ctl.togglePause() : p.ctl.advance();
      EXPECT_FALSE(p.s.run.paused());  // the stopped run is not paused by them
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
