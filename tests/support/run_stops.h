// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The user's ways of ending a run's pause or the run itself, as one action
// each, for the tests that try them all at a chosen moment of a run.
#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace hanoi::test {

enum class RunStop { Pause, SolveButton, ResetButton, SpinClick, PegCount, CloseWindow };

inline const char* runStopName(RunStop s) {
  switch (s) {
    case RunStop::Pause:
      return "P";
    case RunStop::SolveButton:
      return "solve button";
    case RunStop::ResetButton:
      return "reset button";
    case RunStop::SpinClick:
      return "spin click";
    case RunStop::PegCount:
      return "peg count";
    case RunStop::CloseWindow:
      return "close";
  }
  return "";
}

// P only ends a pause (a run that is not paused is paused by it); each of the
// others stops the run. The peg count switches to the other layout; the
// close stops the run and lets the window go.
inline void stopRun(RunStop s, Puzzle& p) {
  switch (s) {
    case RunStop::Pause:
      p.ctl.togglePause();
      return;
    case RunStop::SolveButton:
      p.ctl.solveOrStop();
      return;
    case RunStop::ResetButton:
      p.ctl.reset();
      return;
    case RunStop::SpinClick:
      p.ctl.spinArrow();
      return;
    case RunStop::PegCount:
      p.ctl.choosePegCount(!p.s.metrics.FourPegs);
      return;
    case RunStop::CloseWindow:
      p.ctl.close();
      return;
  }
}

}  // namespace hanoi::test
