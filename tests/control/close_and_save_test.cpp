// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Closing the window and selecting a list entry, idle and during a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"

namespace hanoi::test {
namespace {

TEST(Close, WhileIdleReleasesTheBitmaps) {
  Puzzle p;
  p.setup(5, false);
  p.ctl.close();
  EXPECT_EQ(p.host.bitmapReleases, 1);
}

// A close during a run stops it at once: its finish runs and draws with the
// bitmaps still there, no further move is made, and then the bitmaps go.
TEST(Close, DuringARunFinishesItThenReleasesTheBitmaps) {
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    Puzzle p;
    p.setup(6, four, /*list=*/true);
    p.host.atMove(3, [&] {
      p.ctl.close();
      EXPECT_TRUE(p.s.SolverIdle());
    });
    p.solve();
    EXPECT_EQ(p.host.moves.size(), 3u);
    EXPECT_EQ(p.host.bitmapReleases, 1);
    EXPECT_FALSE(p.host.stepDue);
    ASSERT_GE(p.host.events.size(), 3u);
    const std::vector<std::string> last(p.host.events.end() - 3, p.host.events.end());
    EXPECT_EQ(last[0].rfind("repaint", 0), 0u) << last[0];  // the finish's repaint
    EXPECT_EQ(last[1].rfind("caption:Решение", 0), 0u) << last[1];
    EXPECT_EQ(last[2], "release");
    EXPECT_EQ(p.host.steps, "3");
  }
}

// A stop and a new start, then a close, among the same events: the close
// ends the new run after its first step.
TEST(Close, EndsARunBegunAmongTheSameEvents) {
  Puzzle p;
  p.setup(6, false);
  p.host.atMove(2, [&] {
    p.ctl.solveOrStop();  // stop
    p.ctl.solveOrStop();  // start: its first move is made at once
    p.ctl.close();
  });
  p.solve();
  EXPECT_EQ(p.host.runsBegun, 2);
  EXPECT_EQ(p.host.moves.size(), p.host.movesAtFire + 1);
  EXPECT_EQ(p.host.bitmapReleases, 1);
  EXPECT_TRUE(p.s.SolverIdle());
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

TEST(SelectListEntry, SavesTheWholeListIdleAndTheEntriesSoFarDuringARun) {
  Puzzle p;
  p.setup(4, false, /*list=*/true);
  p.pressCentre(1);
  p.pressCentre(1);
  p.ctl.selectListEntry();
  ASSERT_EQ(p.host.saves.size(), 1u);
  EXPECT_EQ(p.host.saves[0], std::vector<std::string>{"Oшибка: A до A"});

  p.host.atMove(6, [&] { p.ctl.selectListEntry(); });
  p.solve();
  ASSERT_EQ(p.host.saves.size(), 2u);
  const std::vector<std::string> all = p.listTexts();
  ASSERT_EQ(all.size(), 15u);  // a save does not stop the run
  EXPECT_GE(p.host.movesAtFire, 6u);
  EXPECT_EQ(p.host.saves[1],
            std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(p.host.movesAtFire)));
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

}  // namespace
}  // namespace hanoi::test
