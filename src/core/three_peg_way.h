// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <optional>

#include "core/disk_places.h"
#include "core/peg_move.h"

namespace hanoi {

// The first move of the shortest way from a position on pegs 1..3 to the
// whole tower on `goal`. That way is unique; from the tower on another peg it
// is the classic recursion. O(disks).
std::optional<PegMove> threePegWay(const DiskPlaces& d, int goal);

// The number of moves of that way.
std::int64_t threePegDistance(const DiskPlaces& d, int goal);

}  // namespace hanoi
