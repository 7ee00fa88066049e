// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Stopping a run from the handlers that run between its steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/min_moves.h"
#include "core/stats_text.h"
#include "support/recording_host.h"
#include "support/run_stops.h"

namespace hanoi::test {
namespace {

std::string madeLine(const PlayedMove& m) {
  return std::to_string(m.moveCount) + "\t" + pegLetter(m.from) + " до " + pegLetter(m.to);
}

TEST(SolveStop, EveryStopActionEndsTheRunAfterTheMoveUnderWay) {
  struct Case {
    RunStop stop;
    bool four;
    int n;
    std::size_t atMove;
    bool animate;
  };
  std::vector<Case> cases;
  for (const RunStop s : {RunStop::SolveButton, RunStop::ResetButton, RunStop::PegCount, RunStop::CloseWindow}) {
    cases.push_back({s, false, 6, 10, false});
    cases.push_back({s, true, 8, 5, false});  // inside the first MoveTowerSmall4
    cases.push_back({s, false, 4, 3, true});  // inside an animated move
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(runStopName(c.stop)) + (c.four ? ", four pegs" : ", three pegs") +
                 (c.animate ? ", animated" : ""));
    Puzzle p;
    p.setup(c.n, c.four, /*list=*/true, 0, c.animate);
    p.host.atMove(c.atMove, [&p, s = c.stop] { stopRun(s, p); });
    p.solve();

    auto& h = p.host;
    ASSERT_TRUE(h.fired);
    ASSERT_EQ(h.faults, 0) << h.firstFault;
    // The first message pass after move atMove comes after that move or the next.
    EXPECT_GE(h.movesAtFire, c.atMove);
    EXPECT_LE(h.movesAtFire, c.atMove + 1);
    if (c.animate) {
      EXPECT_EQ(h.movesAtFire, c.atMove);  // passes inside every animated move
    }
    EXPECT_EQ(h.moves.size(), h.movesAtFire) << "a move after the stop";
    EXPECT_LE(h.passesAfterFire(), c.n);
    EXPECT_TRUE(p.s.SolverIdle());
    EXPECT_EQ(h.caption, "Решение");
    // The finish puts the caption back last; a close asked for during the
    // run follows once the run has returned.
    const bool closing = c.stop == RunStop::CloseWindow;
    EXPECT_EQ(h.bitmapReleases, closing ? 1 : 0);
    ASSERT_GE(h.events.size(), 2u);
    EXPECT_EQ(h.events[h.events.size() - (closing ? 2 : 1)],
              "caption:Решение idle=1 gen=" + std::to_string(h.lines.generation() - h.listGenerationAtStart) +
                  " size=" + std::to_string(h.lines.size()));

    if (c.stop == RunStop::PegCount) {
      // The new mode's reset board, 0 steps, an empty list.
      EXPECT_EQ(h.steps, "0");
      EXPECT_EQ(h.percent, "0");
      EXPECT_TRUE(h.lines.empty());
      EXPECT_EQ(p.s.game.count(1), c.n);
      EXPECT_EQ(p.s.game.MinMoves, minMovesFor(c.n, !c.four));
      continue;
    }
    // The position reached stays; the list ends with the last move made.
    const auto made = static_cast<std::int64_t>(h.movesAtFire);
    EXPECT_EQ(p.s.game.MoveCount, made);
    ASSERT_EQ(h.lines.size(), h.movesAtFire);
    EXPECT_EQ(h.lines.text(h.lines.size() - 1), madeLine(h.moves.back()));
    EXPECT_EQ(h.steps, std::to_string(made));
    EXPECT_EQ(h.percent, percentText(made, p.s.game.MinMoves, "."));
    ASSERT_FALSE(h.labels.empty());
    EXPECT_EQ(h.labels.back().moveCount, made);
    EXPECT_LT(p.s.game.count(1), c.n);

    if (c.stop == RunStop::ResetButton) {
      // Pressed again once idle, it resets.
      p.ctl.reset();
      EXPECT_EQ(p.s.game.count(1), c.n);
      EXPECT_EQ(p.s.game.MoveCount, 0);
      EXPECT_TRUE(h.lines.empty());
    }
  }
}

// Each MoveTower3 call still on the stack processes messages once as it
// returns; nothing else does.
// A stop ends the run in its own handler, however deep the move it came
// after was made: no call is left to return, so no further step and no
// further pass follow it.
TEST(SolveStop, EndsTheRunInItsHandlerWithNothingLeftToStep) {
  struct Case {
    bool four;
    int n;
  };
  // Move 1 of six disks is made six MoveTower3 calls deep; with four pegs,
  // inside MoveTowerSmall4 or a split.
  const std::vector<Case> cases = {{false, 4}, {false, 6}, {true, 3}, {true, 4}, {true, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE((c.four ? "four pegs, n = " : "three pegs, n = ") + std::to_string(c.n));
    Puzzle p;
    p.setup(c.n, c.four);
    p.host.atMove(1, [&] {
      p.ctl.solveOrStop();
      EXPECT_TRUE(p.s.SolverIdle());
      EXPECT_EQ(p.host.caption, "Решение");
      EXPECT_EQ(p.host.steps, "1");
      EXPECT_FALSE(p.host.stepDue);
    });
    p.solve();
    ASSERT_TRUE(p.host.fired);
    EXPECT_EQ(p.host.passesAtFire, 1);
    EXPECT_EQ(p.host.moves.size(), 1u);
    EXPECT_EQ(p.host.passesAfterFire(), 0);
  }
}

// A start clicked right after a stop runs in full from the reset board.
TEST(SolveStop, ARestartRightAfterAStopRunsAFreshLegalRun) {
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    Puzzle p;
    p.setup(5, four, /*list=*/true);
    p.host.atMove(4, [&] {
      p.ctl.solveOrStop();
      p.ctl.solveOrStop();  // the stopped run has ended: this one begins at once
    });
    p.solve();
    ASSERT_EQ(p.host.faults, 0) << p.host.firstFault;
    const std::size_t minMoves = four ? 13 : 31;
    EXPECT_EQ(p.host.moves.size(), p.host.movesAtFire + minMoves);
    EXPECT_EQ(p.host.lines.size(), minMoves);
    EXPECT_EQ(p.host.lines.text(0), four ? "1\tA до D" : "1\tA до C");
    EXPECT_EQ(p.host.steps, std::to_string(minMoves));
    EXPECT_TRUE(p.s.SolverIdle());
    EXPECT_EQ(p.host.caption, "Решение");
  }
}

}  // namespace
}  // namespace hanoi::test
