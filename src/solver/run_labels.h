// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <string>

#include "core/board_host.h"
#include "core/puzzle_state.h"
#include "core/stats_text.h"
#include "solver/solve_context.h"

namespace hanoi {

// A run's three labels: the steps made, the run's time without the time it
// spent paused, and the steps as a share of the minimum. The run shows them
// as it goes; a pause shows them at once.
template <class Host>
void showRunLabels(const PuzzleState& s, Host& host, SolveContext& ctx) {
  const std::string sep = host.decimalSeparator();
  host.setLabel(StatLabel::Steps, stepsText(s.game.MoveCount));
  ctx.NowTick = host.tickCount();
  // Modular difference read as signed: 64-bit ticks do not wrap in any run's lifetime.
  const std::uint64_t ran = ctx.NowTick - ctx.StartTick - s.run.pacer().pausedTicks(ctx.NowTick);
  host.setLabel(StatLabel::Time, secondsText(static_cast<std::int64_t>(ran), sep));
  host.setLabel(StatLabel::Percent, percentText(s.game.MoveCount, s.game.MinMoves, sep));
}

}  // namespace hanoi
