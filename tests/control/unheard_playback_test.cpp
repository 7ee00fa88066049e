// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A host that draws the direct playback from the table: which runs tell it
// of each move and which do not, and what stays the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/recording_host.h"

namespace hanoi::test {
namespace {

// A host that draws the direct playback from the table hears of no move of a
// fast run, and the run is otherwise the same: its message passes, its label
// cadence and the tower on the goal. Runs that list, delay or animate still
// show every move.
TEST(SolvePlayback, AHostThatDrawsFromTheTableHearsNoMoveOfAFastRun) {
  struct Case {
    bool list;
    int delay;
    bool heard;
  };
  const Case cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list ? "listed" : "") + (c.delay > 0 ? "paused" : "fast"));
    Puzzle heard, unheard;
    for (Puzzle* p : {&heard, &unheard}) {
      p->host.logEvents = false;
      p->setup(11, false, c.list, c.delay);
    }
    unheard.host.hearsDirectMoves = false;
    heard.solve();
    unheard.solve();
    ASSERT_EQ(heard.host.faults, 0) << heard.host.firstFault;
    EXPECT_EQ(heard.host.moves.size(), 2047u);
    EXPECT_EQ(unheard.host.moves.size(), c.heard ? 2047u : 0u);
    EXPECT_EQ(unheard.s.game.PegTable, heard.s.game.PegTable);
    EXPECT_EQ(unheard.s.game.count(3), 11);
    EXPECT_EQ(unheard.host.passes, heard.host.passes);
    EXPECT_EQ(unheard.host.delays, heard.host.delays);
    ASSERT_EQ(unheard.host.labels.size(), heard.host.labels.size());
    for (std::size_t i = 0; i < heard.host.labels.size(); ++i)
      EXPECT_EQ(unheard.host.labels[i].moveCount, heard.host.labels[i].moveCount);
  }
}

}  // namespace
}  // namespace hanoi::test
