#pragma once
#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// The peg whose click zone holds x (strict on both sides, a later peg wins), or 0.
int pegUnderPointer(int x, const PegLayout& layout, int boardWidth);

// One click on the board at horizontal position x: the first or the second
// click of a move by hand. Only x matters.
void clickBoard(PuzzleState& s, BoardHost& host, const BoardSettings& board, int x);

}  // namespace hanoi
