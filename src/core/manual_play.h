#pragma once
#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// The peg whose click zone holds x (strict on both sides, a later peg wins), or 0.
int pegUnderPointer(int x, bool fourPegs, int boardWidth);

// One click on the board at horizontal position x (first or second click of a
// manual move). Only x matters.
void PB1MouseDown(PuzzleState& s, BoardHost& host, int x);

}  // namespace hanoi
