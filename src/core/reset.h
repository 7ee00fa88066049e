#pragma once
#include <functional>

#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// The reset. With a run making moves it only asks the run to stop. Otherwise
// it puts a tower of diskCount() disks on peg A in the chosen layout (the
// setting is read only then: reading a spin button can adopt typed text),
// recomputes the derived values (the disk height for the board's height
// among them), empties the list, writes the minimum-steps label and repaints.
void resetPuzzle(PuzzleState& s, BoardHost& host, const BoardSettings& board, const std::function<int()>& diskCount);

}  // namespace hanoi
