// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/reset.h"

#include <algorithm>

#include "core/min_moves.h"
#include "core/move_list.h"
#include "core/stats_text.h"
#include "core/tower.h"

namespace hanoi {

void placeStartBoard(PuzzleState& s, int n, bool fourPegs, int width, int height) {
  s.metrics = boardMetricsFor(n, fourPegs, width, height);
  // Only the pegs in play; with three pegs row 4 keeps what it held.
  Game& g = s.game;
  placeTower(g, s.metrics.layout().pegs, n);
  g.DiskCount = n;
  g.MoveCount = 0;
  g.MinMoves = minMovesFor(n, fourPegs);
}

void resetPuzzle(PuzzleState& s, BoardHost& host, bool fourPegs, const std::function<int()>& diskCount) {
  // A run under way owns the board: what a reset does to it (stop it) is
  // the controller's, which ends the run first.
  if (!s.SolverIdle()) return;
  // The window keeps the spin button in range; the clamp only guards the table.
  const int n = std::clamp(diskCount(), kMinDisks, kMaxDisks);
  placeStartBoard(s, n, fourPegs, s.metrics.Width, s.metrics.Height);
  Game& g = s.game;
  g.history.clear();
  host.moveList().clear();
  host.setLabel(StatLabel::MinSteps, minStepsText(g.MinMoves, host.decimalSeparator()));
  host.repaint();
}

}  // namespace hanoi
