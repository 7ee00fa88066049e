// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/constants.h"
#include "core/game.h"

namespace hanoi {

// A position of the puzzle by disk: the peg each disk lies on (the order on a
// peg follows, since a disk only ever lies on wider ones).
struct DiskPlaces {
  int disks = 0;
  std::array<std::uint8_t, kMaxDisks + 1> peg{};  // peg[d] for disks 1..disks (1 = widest)

  bool allOn(int p) const {
    for (int d = 1; d <= disks; ++d)
      if (peg[static_cast<std::size_t>(d)] != p) return false;
    return true;
  }
};

// The position on pegs 1..pegs of the table, when it is a legal one with the
// game's disk count: every disk once, none on a narrower one.
std::optional<DiskPlaces> diskPlacesOf(const Game& g, int pegs);

// Two bits a disk: a position as a key.
struct PlacesKey {
  std::uint64_t low = 0;   // disks 1..32
  std::uint64_t high = 0;  // disks 33..36
  friend bool operator==(const PlacesKey&, const PlacesKey&) = default;
};
PlacesKey keyOf(const DiskPlaces& d);
struct PlacesKeyHash {
  std::size_t operator()(const PlacesKey& k) const { return k.low * 0x9E3779B97F4A7C15ULL ^ k.high; }
};

}  // namespace hanoi
