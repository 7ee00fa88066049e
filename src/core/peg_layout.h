// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include "core/constants.h"

namespace hanoi {

// The constants of the three-peg and the four-peg board.
struct PegLayout {
  int pegs;        // pegs in play: 1..pegs
  int spacingDiv;  // q = board width / spacingDiv
  int w0;          // disk width base; also the click-zone half-width
  int insetDiv;    // base platform inset = q / insetDiv

  constexpr int spacing(int boardWidth) const { return boardWidth / spacingDiv; }
  constexpr int inset(int boardWidth) const { return spacing(boardWidth) / insetDiv; }
  constexpr int zone() const { return w0; }  // half-width of a peg's click zone
  // The width of the layout's eraser strip, from W0 (202 and 162 pixels).
  constexpr int eraserWidth() const { return 2 * w0 + 2; }
  constexpr bool inPlay(int peg) const { return peg >= 1 && peg <= pegs; }
};

inline constexpr PegLayout kThreePegs{3, 4, 100, 3};
inline constexpr PegLayout kFourPegs{4, 5, 80, 4};

constexpr const PegLayout& layoutFor(bool fourPegs) { return fourPegs ? kFourPegs : kThreePegs; }

// Height of one disk slot for n disks on a board of height H: 18 pixels, or
// less when the tower would not fit (the division is done in floating point).
constexpr int diskHeightFor(int diskCount, int boardHeight) {
  if (diskCount < 1) return kStartDiskHeight;  // no tower: nothing to fit
  const double a = static_cast<double>(boardHeight - kBaseOffset - kDiskHeightReserve) / diskCount;
  // Cut to what an int holds, so a board too small for any tower stays defined.
  return kStartDiskHeight > a ? static_cast<int>(a < -1e9 ? -1e9 : a) : kStartDiskHeight;
}

// "A".."D": the character with code 64 + peg.
constexpr char pegLetter(int peg) { return static_cast<char>(64 + peg); }

}  // namespace hanoi
