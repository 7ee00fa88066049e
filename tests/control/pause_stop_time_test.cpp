// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// A paused run ended by a stop: the time it spent paused is not the run's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stats_text.h"
#include "support/recording_host.h"

namespace hanoi::test {
namespace {

TEST(PausedRunStopped, TheTimePausedIsNotTheRunsTime) {
  struct Case {
    const char* name;
    std::function<void(Puzzle&)> stop;
  };
  const std::vector<Case> cases = {
      {"solve button", [](Puzzle& p) { p.ctl.solveOrStop(); }},
      {"reset button", [](Puzzle& p) { p.ctl.reset(); }},
      {"spin click", [](Puzzle& p) { p.ctl.spinArrow(); }},
      {"peg count", [](Puzzle& p) { p.ctl.choosePegCount(true); }},
      {"close", [](Puzzle& p) { p.ctl.close(); }},
  };
  for (const bool advanceFirst : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (advanceFirst ? ", after an N" : ""));
      Puzzle p;
      p.setup(5, false, /*list=*/false, /*delay=*/2);
      auto& h = p.host;
      std::int64_t pausedAt = -1;
      h.atMove(4, [&] {
        pausedAt = p.s.game.MoveCount;
        p.ctl.togglePause();
      });
      // A minute and a half paused; N's move and its 40 ms pause lie within it.
      if (advanceFirst) h.whileWaiting.push_back([&] { p.ctl.advance(); });
      h.whileWaiting.push_back([&] {
        h.clock += 90'000;
        c.stop(p);
      });
      p.solve();
      ASSERT_EQ(h.faults, 0) << h.firstFault;
      ASSERT_GE(pausedAt, 4);
      EXPECT_FALSE(p.s.run.running());
      // The finish's time: the moves made before the pause, 2 x 20 ms each;
      // P came as move pausedAt began its delay, and the time stopped there.
      EXPECT_EQ(h.seconds, secondsText((pausedAt - 1) * 40, h.sep));
    }
  }
}

}  // namespace
}  // namespace hanoi::test
