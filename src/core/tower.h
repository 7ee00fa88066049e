// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include "core/game.h"

namespace hanoi {

// What happens to the slot a moved disk leaves: a move by hand clears it, a
// solver move leaves the old value in place (it lies above the count and
// means nothing).
enum class VacatedSlot { Clear, Keep };

// Takes the top disk of peg `from` and puts it on peg `to`; returns the disk.
// The caller has checked that the move may be made: `from` holds a disk, `to`
// has room, both are pegs of the table.
inline int moveTopDisk(Game& g, int from, int to, VacatedSlot vacated) {
  auto& src = g.peg(from);
  auto& dst = g.peg(to);
  const auto fc = static_cast<unsigned>(src[0]);
  const auto tc = static_cast<unsigned>(dst[0]);
  const int disk = src[fc];
  dst[tc + 1] = disk;
  if (vacated == VacatedSlot::Clear) src[fc] = 0;
  src[0] = static_cast<std::int32_t>(fc - 1);
  dst[0] = static_cast<std::int32_t>(tc + 1);
  return disk;
}

// The rule of the puzzle: the top disk of `from` may go onto `to` when `to`
// is empty or its top disk is wider (a lower number), and the pegs differ.
inline bool mayMoveTop(const Game& g, int from, int to) {
  return g.count(from) > 0 && (g.count(to) == 0 || (g.top(from) > g.top(to) && from != to));
}

// Empties pegs 1..pegs and puts the tower of n disks on peg 1, disk 1 (the
// widest) at the bottom. Rows beyond `pegs` keep what they hold.
inline void placeTower(Game& g, int pegs, int n) {
  for (int p = 1; p <= pegs; ++p) g.peg(p).fill(0);
  auto& start = g.peg(1);
  start[0] = n;
  for (int k = 1; k <= n; ++k) start[static_cast<unsigned>(k)] = k;
}

}  // namespace hanoi
