// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <optional>

#include "core/game.h"
#include "core/peg_move.h"
#include "core/run_way.h"

namespace hanoi {

// The next move of a way from the board to the solve button's goal, the whole
// tower on the last peg in play (C with three pegs, D with four); none at the
// goal or on a board that is not a legal position.
//
// While the board stands on `runWay` (the way a solve run goes from the
// reset board; may be null) the way follows it. Otherwise: with three pegs
// the shortest way (it is unique, and from the reset board it is the run's);
// with four pegs a shortest way up to kExactFourPegDisks disks, beyond that a
// way that never meets a position twice (four_peg_way.h).
std::optional<PegMove> hintMove(const Game& g, int pegs, const RunWay* runWay);

}  // namespace hanoi
