// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <optional>

#include "core/disk_places.h"
#include "core/peg_move.h"

namespace hanoi {

// The three-peg walk, the one rule of a three-peg way: disks lo..hi, widest
// first, towards `target`. A disk not on the peg it has to reach must go there
// in one move, over all narrower disks gathered on the third peg, which is
// then where those have to be first. Three pegs whose numbers sum to pegSum
// make the third one pegSum - p - target: 6 for pegs 1..3 (1 + 2 + 3); with
// four pegs and peg r left out, 10 - r (1 + 2 + 3 + 4 - r). onMove(disk, p,
// target) hears each disk that must move, widest first: the last it hears is
// the way's first move. False when a disk lies on peg `outside` (0: none).
template <class PegOf, class OnMove>
bool walkThreePegs(int lo, int hi, int target, int pegSum, int outside, PegOf pegOf, OnMove onMove) {
  for (int disk = lo; disk <= hi; ++disk) {
    const int p = pegOf(disk);
    if (p == outside) return false;
    if (p == target) continue;
    onMove(disk, p, target);
    target = pegSum - p - target;
  }
  return true;
}

// The first move of the shortest way from a position on pegs 1..3 to the
// whole tower on `goal`. That way is unique; from the tower on another peg it
// is the classic recursion. O(disks).
std::optional<PegMove> threePegWay(const DiskPlaces& d, int goal);

// The number of moves of that way.
std::int64_t threePegWayLength(const DiskPlaces& d, int goal);

}  // namespace hanoi
