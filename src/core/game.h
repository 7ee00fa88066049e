// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/constants.h"
#include "core/hand_history.h"

namespace hanoi {

// The slots 1..slotsOf(row) of a peg row are the ones a reader may look at:
// the row's count cut to the row, so a table changed behind the program's
// back never sends the painter, the view or the description past its end.
inline int slotsOf(const std::array<std::int32_t, kPegSlots>& row) { return std::clamp(row[0], 0, kPegSlots - 1); }

// The game itself: which disk lies where, how many disks, the steps made and
// the least number of moves.
struct Game {
  // Row p - 1 holds peg p; slot 0 is the peg's disk count, slots 1..count the
  // disks from the bottom up (1 = widest).
  std::array<std::array<std::int32_t, kPegSlots>, kPegRows> PegTable{};

  std::int32_t DiskCount = kDefaultDisks;
  double MinMoves = 0.0;
  // 64 bits: a three-peg run of 32 or more disks makes more than 2^31 - 1 moves.
  std::int64_t MoveCount = 0;
  // The hand moves since the last reset, for taking them back and making them again.
  HandHistory history;

  std::array<std::int32_t, kPegSlots>& peg(int p) { return PegTable[static_cast<unsigned>(p - 1)]; }
  const std::array<std::int32_t, kPegSlots>& peg(int p) const { return PegTable[static_cast<unsigned>(p - 1)]; }
  std::int32_t count(int p) const { return peg(p)[0]; }
  // The top disk of peg p, or 0 when it is empty (slot 0 then holds the count 0).
  std::int32_t top(int p) const { return peg(p)[static_cast<unsigned>(peg(p)[0])]; }
};

}  // namespace hanoi
