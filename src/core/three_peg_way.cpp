// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/three_peg_way.h"

namespace hanoi {

// From the widest disk down: a disk off the peg it has to reach must go there
// in one move, over all narrower disks gathered on the third peg, which is
// then where those have to be first. The last such disk moves first.

std::optional<PegMove> threePegWay(const DiskPlaces& d, int goal) {
  std::optional<PegMove> first;
  int target = goal;
  for (int disk = 1; disk <= d.disks; ++disk) {
    const int p = d.peg[static_cast<std::size_t>(disk)];
    if (p == target) continue;
    first = PegMove{p, target};
    target = 6 - p - target;
  }
  return first;
}

std::int64_t threePegDistance(const DiskPlaces& d, int goal) {
  std::int64_t moves = 0;
  int target = goal;
  for (int disk = 1; disk <= d.disks; ++disk) {
    const int p = d.peg[static_cast<std::size_t>(disk)];
    if (p == target) continue;
    // This move, after the narrower disks' way to the third peg; then they follow as a tower.
    moves += std::int64_t{1} << (d.disks - disk);
    target = 6 - p - target;
  }
  return moves;
}

}  // namespace hanoi
