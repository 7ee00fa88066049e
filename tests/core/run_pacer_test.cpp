// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The pacer of a solve run on its own: where a paused run waits, when it
// shows its labels and looks at the clock, what a release let it make, and
// the time it spent paused.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "core/constants.h"
#include "core/run_pacer.h"

namespace hanoi::test {
namespace {

using std::chrono::milliseconds;

TEST(RunPacer, AReleaseLetsThePausedRunMakeItsMovesUpToOneAndHoldsItThere) {
  RunPacer p;
  p.begin(0);
  p.labelsShown(0);
  EXPECT_EQ(p.labelsAt(), kLabelEveryMoves);
  EXPECT_FALSE(p.mustWait(5));
  p.pause(5, 100);
  EXPECT_TRUE(p.mustWait(5));
  // One more move: the run makes move 6, shows its labels there and waits.
  p.releaseUntil(p.releasedUpTo(5) + 1);
  EXPECT_FALSE(p.mustWait(5));
  EXPECT_TRUE(p.mustWait(6));
  EXPECT_EQ(p.labelsAt(), 6);
  // Two presses before the run moved: two moves.
  p.releaseUntil(p.releasedUpTo(5) + 1);
  EXPECT_EQ(p.holdAt(), 7);
  // To the end of a call that ends at move 40, then one more.
  p.releaseUntil(40);
  EXPECT_FALSE(p.mustWait(39));
  EXPECT_TRUE(p.mustWait(40));
  p.labelsShown(6);
  EXPECT_EQ(p.labelsAt(), 40);
  p.releaseUntil(p.releasedUpTo(40) + 1);
  EXPECT_EQ(p.holdAt(), 41);
  // A release never takes back what was released.
  p.releaseUntil(20);
  EXPECT_EQ(p.holdAt(), 41);
}

TEST(RunPacer, TheLabelsFollowTheirCadenceUnlessAReleasedMoveComesFirst) {
  RunPacer p;
  p.begin(0);
  p.labelsShown(kLabelEveryMoves - 1);
  EXPECT_EQ(p.labelsAt(), kLabelEveryMoves);
  p.labelsShown(kLabelEveryMoves);
  EXPECT_EQ(p.labelsAt(), 2 * kLabelEveryMoves);
  p.pause(kLabelEveryMoves + 10, 0);
  p.releaseUntil(kLabelEveryMoves + 11);
  EXPECT_EQ(p.labelsAt(), kLabelEveryMoves + 11);
  p.resume(0);
  p.labelsShown(kLabelEveryMoves + 11);
  EXPECT_EQ(p.labelsAt(), 2 * kLabelEveryMoves);
}

TEST(RunPacer, AReleasesLastMoveIsTheOneToSpeakAndOnlyIt) {
  RunPacer p;
  p.begin(0);
  p.pause(7, 0);
  // Released at once, with no look at the waiting run before: still said.
  p.releaseUntil(8);
  p.moveMade({1, 3}, 8);
  EXPECT_EQ(p.releasedMove(8), (PegMove{1, 3}));
  EXPECT_EQ(p.releasedMove(8), PegMove{});  // said once
  p.releaseUntil(10);
  p.moveMade({2, 3}, 10);
  EXPECT_EQ(p.releasedMove(10), (PegMove{2, 3}));  // a call's end: its last move
  EXPECT_EQ(p.releasedMove(10), PegMove{});
  // Paused anew, without a release: nothing to say.
  p.resume(0);
  p.moveMade({1, 2}, 12);
  p.pause(12, 0);
  EXPECT_EQ(p.releasedMove(12), PegMove{});
}

TEST(RunPacer, PassesComeByTheClockByRequestAndAtEveryWait) {
  RunPacer p;
  p.begin(256);
  int clockReads = 0;
  auto since = [&clockReads](milliseconds ms) {
    return [&clockReads, ms] {
      ++clockReads;
      return ms;
    };
  };
  // A run's first look is a pass, whatever the clock says: input that came
  // with its start is taken up after its first move.
  EXPECT_EQ(p.passAt(), 0);
  EXPECT_TRUE(p.passDue(1, milliseconds(5), since(milliseconds(0))));
  p.passDone(1);
  EXPECT_EQ(p.passAt(), 257);
  EXPECT_FALSE(p.passDue(257, milliseconds(5), since(milliseconds(1))));
  EXPECT_EQ(p.passAt(), 513);
  EXPECT_TRUE(p.passDue(513, milliseconds(5), since(milliseconds(6))));
  p.passDone(513);
  EXPECT_EQ(clockReads, 2);
  p.passAfterThisMove();
  EXPECT_EQ(p.passAt(), 0);
  EXPECT_TRUE(p.passDue(514, milliseconds(5), since(milliseconds(0))));
  EXPECT_FALSE(p.passDue(515, milliseconds(5), since(milliseconds(0))));  // asked for once
  p.pause(600, 0);
  p.passDone(515);
  EXPECT_EQ(p.passAt(), 600);  // the wait's pass comes at the hold
  EXPECT_TRUE(p.passDue(600, milliseconds(5), since(milliseconds(0))));
  EXPECT_EQ(clockReads, 3);  // a requested pass and a wait read no clock
  // The next run's first look is a pass again.
  p.begin(256);
  EXPECT_TRUE(p.passDue(1, milliseconds(5), since(milliseconds(0))));
}

TEST(RunPacer, TimePausedIsCountedOverResumesAndUpToTheFinishAfterAStop) {
  RunPacer p;
  p.begin(0);
  p.pause(3, 1000);
  EXPECT_EQ(p.pausedTicks(1500), 500u);
  p.resume(1600);
  EXPECT_EQ(p.pausedTicks(9000), 600u);
  p.pause(4, 10000);
  p.stop();  // no hold any more; the clock is next read at the finish
  EXPECT_FALSE(p.paused());
  EXPECT_FALSE(p.mustWait(4));
  EXPECT_EQ(p.pausedTicks(10300), 900u);
  p.begin(0);
  EXPECT_EQ(p.pausedTicks(20000), 0u);
}

}  // namespace
}  // namespace hanoi::test
