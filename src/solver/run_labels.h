// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

#include "core/board_host.h"
#include "core/puzzle_state.h"
#include "core/stats_text.h"
#include "solver/solve_context.h"

namespace hanoi {

// A run's three labels: the steps made, the run's time without the time it
// spent paused, and the steps as a share of the minimum. The run shows them
// as it goes; a pause shows them at once. The host is handed their numbers,
// in this order, and makes the texts (runLabelText) when it likes.
template <class Host>
void showRunLabels(const PuzzleState& s, Host& host, SolveContext& ctx) {
  RunLabelNumbers n{s.game.MoveCount, s.game.MinMoves, 0};
  host.setRunLabel(StatLabel::Steps, n);
  ctx.NowTick = host.tickCount();
  // Modular difference read as signed: 64-bit ticks do not wrap in any run's lifetime.
  n.ranMs = static_cast<std::int64_t>(ctx.NowTick - ctx.StartTick - s.run.pacer().pausedTicks(ctx.NowTick));
  host.setRunLabel(StatLabel::Time, n);
  host.setRunLabel(StatLabel::Percent, n);
}

}  // namespace hanoi
