#pragma once
#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// One press on the board in a move by hand: the first or the second choice of
// a peg. `hit` is the peg pressed, or 0 for a press outside every peg's zone
// (the peg chosen last in the same role is used again).
void choosePeg(PuzzleState& s, BoardHost& host, int hit);

}  // namespace hanoi
