// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <vector>

#include "core/peg_move.h"
#include "core/run_path.h"

namespace hanoi {

// The moves a solve run makes from the reset board of n disks, played by the
// run itself for a host that only records them.
std::vector<PegMove> solutionMoves(int n, bool fourPegs);

// The way of the four-peg run of n disks (at most 1793 moves), for the hint
// to follow; made at the first call for n and kept. Null with three pegs: the
// shortest way there is unique, and the run's is it.
const RunPath* solutionPath(int n, bool fourPegs);

}  // namespace hanoi
