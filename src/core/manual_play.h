// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <optional>

#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// One press on the board in a move by hand: the first or the second choice of
// a peg. `hit` is the peg pressed, or 0 for a press outside every peg's zone
// (the peg chosen last in the same role is used again).
void choosePeg(PuzzleState& s, BoardHost& host, int hit);

// The choice part of such a press: a first press chooses the peg to take
// from (shown at once); a second one names the move, returned with the
// choice still pending, or nothing while no peg to put on is known.
std::optional<PegMove> chooseMovePeg(PuzzleState& s, BoardHost& host, int hit);

// A move by hand the rule allows: the disk moved and its entry listed. Returns
// what a take-back needs; the caller keeps it and counts the step.
HandMove makeLegalMove(PuzzleState& s, BoardHost& host, PegMove m);

// The end of every step by hand, made or refused: the step counted and shown,
// the pending choice gone, the board repainted.
void countHandStep(PuzzleState& s, BoardHost& host);
// The same end with the step count set to moveCount (a take-back sets it back).
void endHandStep(PuzzleState& s, BoardHost& host, std::int64_t moveCount);

// The presses that make move m by hand, one per call: with m's peg chosen, a
// press on its target (the move is made); otherwise any other choice goes,
// with no entry, and m's peg is chosen, as a first press there.
void pressTowards(PuzzleState& s, BoardHost& host, PegMove m);

// The steps and per-cent labels for the steps counted now.
void showHandSteps(const Game& g, BoardHost& host);

}  // namespace hanoi
