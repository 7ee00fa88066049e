// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/reset.h"

#include <algorithm>

#include "core/min_moves.h"
#include "core/move_list.h"
#include "core/stats_text.h"
#include "core/tower.h"

namespace hanoi {

void placeTower(Game& g, int pegs, int n) {
  for (int p = 1; p <= pegs; ++p) g.peg(p).fill(0);
  auto& start = g.peg(1);
  start[0] = n;
  for (int k = 1; k <= n; ++k) start[static_cast<unsigned>(k)] = k;
}

void resetPuzzle(PuzzleState& s, BoardHost& host, bool fourPegs, const std::function<int()>& diskCount) {
  if (!s.SolverIdle()) {
    s.run.requestStop();  // a run is making moves: the reset only stops it
    return;
  }
  // The window keeps the spin button in range; the clamp only guards the table.
  const int n = std::clamp(diskCount(), kMinDisks, kMaxDisks);
  s.metrics = boardMetricsFor(n, fourPegs, s.metrics.Width, s.metrics.Height);
  // Only the pegs in play; with three pegs row 4 keeps what it held.
  Game& g = s.game;
  placeTower(g, s.metrics.layout().pegs, n);
  g.DiskCount = n;

  g.MoveCount = 0;
  g.history.clear();
  host.moveList().clear();

  g.MinMoves = minMovesFor(n, fourPegs);
  host.setLabel(StatLabel::MinSteps, minStepsText(g.MinMoves, host.decimalSeparator()));
  host.repaint();
}

}  // namespace hanoi
