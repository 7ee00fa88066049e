// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/disk_places.h"
#include "core/peg_move.h"

namespace hanoi {

// Up to this many disks the four-peg way is a shortest one, read from the
// lengths of the shortest ways from every position to the goal (4^n of them, counted once).
inline constexpr int kExactFourPegDisks = 10;

// The first move of a way from a position on pegs 1..4 to the whole tower on
// `goal`: a shortest one up to kExactFourPegDisks disks. With more disks the
// way is the shortest of a family of plans, each of which parks some of the
// narrowest disks on one peg, carries the wider ones over the other three
// pegs and brings the parked ones back; from every position on it the way
// goes on as planned, so its length falls by one with every move and it
// reaches the goal without meeting a position twice.
std::optional<PegMove> fourPegWay(const DiskPlaces& d, int goal);

// The number of moves of that way from this position.
std::int64_t fourPegWayLength(const DiskPlaces& d, int goal);

// The least number of moves from each position of n disks (1..kExactFourPegDisks)
// to the tower on peg 4. Position index: the sum over the disks, widest
// first, of (peg - 1) * 4^i, i = 0, 1, ... Counted at the first call for n.
const std::vector<std::uint16_t>& fourPegWayLengths(int n);

// The same, counted anew by a breadth-first search from the goal.
std::vector<std::uint16_t> countFourPegWayLengths(int n);

}  // namespace hanoi
