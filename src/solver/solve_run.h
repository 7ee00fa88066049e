// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

#include "core/constants.h"
#include "core/puzzle_state.h"
#include "solver/move_generators.h"
#include "solver/playback.h"
#include "solver/solve_context.h"
#include "solver/split_count.h"

namespace hanoi {

// The tower of RunDiskCount disks from A to the goal peg (C with three pegs,
// D with four), its moves played by a Playback built in place: the direct
// kind for a three-peg run with no list, animation or delay. Ends with the
// run's finish.
template <class Host>
void playWholeTower(PuzzleState& s, Host& host, SolveContext& ctx) {
  const int n = ctx.RunDiskCount;
  if (s.metrics.layout().pegs == 3) {
    if (ctx.ShowList || ctx.Animate || ctx.DelayFactor > 0 || n < 1) {
      MoveGenerators<Playback<Host>> run(s, host, ctx);
      run.MoveWholeTower(3, n);
      run.finish();
    } else if (host.hearsEachDirectMove()) {
      MoveGenerators<DirectPlayback<Host, true>> run(s, host, ctx);
      run.MoveWholeTower(3, n);
      run.finish();
    } else {
      MoveGenerators<DirectPlayback<Host, false>> run(s, host, ctx);
      run.MoveWholeTower(3, n);
      run.finish();
    }
    return;
  }
  MoveGenerators<Playback<Host>> run(s, host, ctx);
  run.MoveWholeTower(4, n);
  run.finish();
}

// The solution from a freshly reset board, whose tower the run moves: the
// run begins (the solve button becomes "Стоп"), the moves are made, and the
// finish shows the statistics, whether the moves completed or the run
// was stopped. ctx holds the settings read for it.
template <class Host>
void playSolution(PuzzleState& s, Host& host, SolveContext& ctx) {
  ctx.RunDiskCount = s.game.DiskCount;
  s.run.begin();
  host.setRunning(true);
  ctx.StartTick = host.tickCount();

  // Listing 2^19 - 1 or more lines would swamp the list box.
  if (!s.metrics.FourPegs && ctx.RunDiskCount > kListDiskLimit && ctx.ShowList) {
    ctx.ShowList = false;
    host.moveList().appendTooMany();
  }

  playWholeTower(s, host, ctx);
}

}  // namespace hanoi
