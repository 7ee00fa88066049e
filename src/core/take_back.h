// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// Takes back the last move made by hand since the reset: the disk goes back,
// the steps counted go back to what they were before that move, and the list
// ends as it stood then (the move's entry and the refused attempts after it
// are removed). A pending choice of a peg is dropped and the board repainted.
// False, with nothing changed, when there is no such move.
bool takeBackHandMove(PuzzleState& s, BoardHost& host);

// Makes the move taken back last again, as a new step by hand with its
// entry; the pending choice is dropped. False, with nothing changed, when
// nothing was taken back since the last move by hand or reset.
bool redoHandMove(PuzzleState& s, BoardHost& host);

}  // namespace hanoi
