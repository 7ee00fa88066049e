// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/three_peg_way.h"

namespace hanoi {

namespace {
constexpr int kPegSum = 1 + 2 + 3;
}  // namespace

std::optional<PegMove> threePegWay(const DiskPlaces& d, int goal) {
  std::optional<PegMove> first;
  walkThreePegs(
      1, d.disks, goal, kPegSum, 0, [&d](int disk) { return d.peg[static_cast<std::size_t>(disk)]; },
      [&first](int, int p, int target) {
        first = PegMove{p, target};
      });
  return first;
}

std::int64_t threePegWayLength(const DiskPlaces& d, int goal) {
  std::int64_t moves = 0;
  // Each move that must be made, after the narrower disks' way to the third
  // peg; then they follow as a tower.
  walkThreePegs(
      1, d.disks, goal, kPegSum, 0, [&d](int disk) { return d.peg[static_cast<std::size_t>(disk)]; },
      [&moves, &d](int disk, int, int) { moves += std::int64_t{1} << (d.disks - disk); });
  return moves;
}

}  // namespace hanoi
