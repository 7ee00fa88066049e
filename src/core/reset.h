#pragma once
#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// The reset. With a run active it only asks the run to stop; otherwise puts the
// tower of UpDown1's size on peg A, recomputes the derived values, empties the
// list, writes L7 and repaints.
void D1Click(PuzzleState& s, BoardHost& host);

}  // namespace hanoi
