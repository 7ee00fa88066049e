// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/disk_places.h"

namespace hanoi {

// Turns the peg table into a map from disk to peg, and packs such a map into a key. Counts and
// disk numbers are range-checked before they serve as indices.
std::optional<DiskPlaces> diskPlacesOf(const Game& g, int pegs) {
  DiskPlaces d;
  d.disks = g.DiskCount;
  if (d.disks < 1 || d.disks > kMaxDisks || pegs < 1 || pegs > kPegRows) return std::nullopt;
  int placed = 0;
  for (int p = 1; p <= pegs; ++p) {
    const int count = g.count(p);
    // Bounding count by kMaxDisks (36) keeps k inside the peg's slots 1..37.
    if (count < 0 || count > d.disks) return std::nullopt;
    int below = 0;
    for (int k = 1; k <= count; ++k) {
      const int disk = g.peg(p)[static_cast<std::size_t>(k)];
      if (disk <= below || disk > d.disks) return std::nullopt;  // out of range, or on a narrower disk
      auto& place = d.peg[static_cast<std::size_t>(disk)];
      if (place != 0) return std::nullopt;  // twice
      place = static_cast<std::uint8_t>(p);
      below = disk;
    }
    placed += count;
  }
  // No disk was recorded twice, so an equal total means none is missing.
  if (placed != d.disks) return std::nullopt;
  return d;
}

PlacesKey keyOf(const DiskPlaces& d) {
  PlacesKey k;
  for (int disk = 1; disk <= d.disks; ++disk) {
    // Pegs 1..4 become 0..3: disk 2 on peg 3 adds 2 << 2 = 8.
    const std::uint64_t bits = static_cast<std::uint64_t>(d.peg[static_cast<std::size_t>(disk)] - 1) & 3U;
    const int i = disk - 1;
    if (i < 32)
      k.low |= bits << (2 * i);
    else
      k.high |= bits << (2 * (i - 32));
  }
  return k;
}

}  // namespace hanoi
