// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include "core/board_metrics.h"
#include "core/game.h"
#include "core/run_state.h"
#include "core/selection.h"

namespace hanoi {

// The whole state of one puzzle, shared by every handler of the window, by
// kind. A new state has no run and no pending selection.
struct PuzzleState {
  Game game;
  Selection selection;
  BoardMetrics metrics;
  RunState run;

  bool SolverIdle() const { return run.SolverIdle(); }
};

}  // namespace hanoi
