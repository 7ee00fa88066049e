// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

#include "core/board_geometry.h"
#include "core/board_host.h"
#include "core/puzzle_state.h"
#include "core/stats_text.h"

namespace hanoi {

// What a solve run needs from the window besides the board's own outputs.
// The run is a template over its host: the window passes its own host (a
// final class whose per-move calls are inline), tests pass a recorder through
// this interface.
class SolverHost : public BoardHost {
 public:
  // The solve button shows "Стоп" while a run is making moves.
  virtual void setRunning(bool running) = 0;
  // One animation frame shown on the screen at once, without processing
  // messages: the board in the run's geometry with the disk in `slot` of
  // `peg` drawn centred at x, its top edge h pixels above the base line.
  virtual void drawFrame(const PuzzleState& s, const BoardGeometry& g, int peg, int slot, int x, int h) = 0;
  // The direct playback of one move: slot fromSlot of `from` is emptied, the
  // moved disk now lies in slot toSlot of `to`.
  virtual void drawDirectMove(int from, int fromSlot, int to, int toSlot) = 0;
  // False when the host draws the direct playback from the table when it is
  // about to be seen: then a fast run (no list, no delay) does not call
  // drawDirectMove. Asked when a run starts.
  virtual bool hearsEachDirectMove() = 0;
  // At a look (the move count has reached the run pacer's passAt()): whether
  // the run returns to the event loop now for a pass over the window's
  // messages. The pacer's passDue() decides, with the host's clock.
  virtual bool passDue() = 0;
  // Moves between the run's looks at the clock (0: a look at every
  // MoveTower3 return). Asked when a run begins.
  virtual int clockCheckEvery() const { return 0; }
  // Whether a run may make whole MoveTower3 calls that end before the
  // pacer's passAt() (and before its labels) without looking up between
  // their moves.
  virtual bool takesWholeCalls() const { return false; }
  // A run's label at one of its label points, from its numbers: set at once
  // here; a host that shows labels only now and then makes the text then.
  virtual void setRunLabel(StatLabel which, const RunLabelNumbers& n) {
    setLabel(which, runLabelText(which, n, decimalSeparator()));
  }
  // Millisecond tick counter.
  virtual std::uint64_t tickCount() = 0;
};

}  // namespace hanoi
