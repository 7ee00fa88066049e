// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/peg_move.h"
#include "core/run_way.h"

namespace hanoi {

// The moves a solve run makes from the reset board of n disks, played by the
// run itself for a host that only records them.
std::vector<PegMove> solutionMoves(int n, bool fourPegs);

// The way of the four-peg run of n disks (at most 1793 moves), for the hint
// to follow; made at the first call for n and kept. Null with three pegs: the
// shortest way there is unique, and the run's is it.
const RunWay* solutionWay(int n, bool fourPegs);

// How far the solve run's solution from the reset board has got when the
// board stands as in `g` (the game's disk count, pegs in play only): the
// number of its moves that lead there. None when the position is not on that
// way, or not a legal one. With three pegs worked out disk by disk; with four
// looked up among the run's positions (at most 1794, kept per disk count).
std::optional<std::uint64_t> movesOnSolution(const Game& g, bool fourPegs);

}  // namespace hanoi
