// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Which moves a hint may make, for the model check: the solve run's next
// move on its way; off it, with three pegs the one shortest way's next move,
// with four pegs any move one move nearer the goal (up to 10 disks) or, with
// more disks, any move to a position the hints have not yet passed through.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "model_solutions.h"

namespace hanoi::test::model {

// A position by disk: character d - 1 is the peg ('1'..'4') of disk d.
using Position = std::string;
// Only pegs 1..pegsInPlay count (with three pegs the fourth row may hold old disks).
Position positionOf(const std::array<std::vector<int>, 4>& pegs, int pegsInPlay, int disks);

// The hint's possible moves from a legal position of `disks` disks on pegs
// 1..pegsInPlay; none at the goal (the tower on the last peg). `passed` holds
// the positions the hints in a row have passed through.
std::vector<PegMove> hintChoices(const std::array<std::vector<int>, 4>& pegs, int pegsInPlay, int disks,
                                 const std::set<Position>& passed);

// Four pegs, up to 10 disks: the least number of moves from each position to
// the tower on D, by breadth-first search. Index: sum of (peg - 1) * 4^(d - 1).
const std::vector<unsigned char>& fourPegWayLengths(int disks);

}  // namespace hanoi::test::model
