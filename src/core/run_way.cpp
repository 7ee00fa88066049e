// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/run_way.h"

namespace hanoi {

RunWay::RunWay(int disks, int pegs, const std::vector<PegMove>& moves) {
  if (disks < 1 || disks > kMaxDisks) return;
  DiskPlaces d;
  d.disks = disks;
  for (int k = 1; k <= disks; ++k) d.peg[static_cast<std::size_t>(k)] = 1;
  next_.reserve(moves.size());
  for (const PegMove& m : moves) {
    if (m.from < 1 || m.from > pegs || m.to < 1 || m.to > pegs || m.from == m.to) return;
    // The narrowest disk on `from` is the one that moves.
    int disk = 0;
    for (int k = disks; k >= 1 && disk == 0; --k)
      if (d.peg[static_cast<std::size_t>(k)] == m.from) disk = k;
    if (disk == 0) return;
    // A position met again keeps its first move, so the way never turns back.
    next_.emplace(keyOf(d), m);
    d.peg[static_cast<std::size_t>(disk)] = static_cast<std::uint8_t>(m.to);
  }
}

std::optional<PegMove> RunWay::next(const DiskPlaces& d) const {
  const auto it = next_.find(keyOf(d));
  if (it == next_.end()) return std::nullopt;
  return it->second;
}

}  // namespace hanoi
