// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <functional>

#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// The board a reset and a run start from, the one rule for both: the board's
// metrics for n disks on a board of width x height, the tower of n disks on
// peg A in the layout chosen, no step made, and the minimum for n.
void placeStartBoard(PuzzleState& s, int n, bool fourPegs, int width, int height);

// The reset, with no run under way (nothing otherwise: a run is stopped by
// the controller before). It puts a tower of diskCount() disks on peg A in the layout chosen (the
// setting is read only then: reading a spin button can adopt typed text),
// recomputes the board's metrics for the board's size, empties the list,
// writes the minimum-steps label and repaints.
void resetPuzzle(PuzzleState& s, BoardHost& host, bool fourPegs, const std::function<int()>& diskCount);

}  // namespace hanoi
