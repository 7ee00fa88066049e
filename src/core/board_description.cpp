// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/board_description.h"

#include <algorithm>
#include <cstdint>

#include "core/peg_layout.h"

namespace hanoi {

std::string boardDescription(const Game& g, const Selection& sel, int pegsInPlay) {
  const int pegs = std::clamp(pegsInPlay, 0, kPegRows);
  // The table numbers disks from the widest (1) to the narrowest (DiskCount).
  const std::int64_t sizeBase = std::int64_t{g.DiskCount} + 1;
  std::string out;
  out.reserve(static_cast<std::size_t>(pegs) * 16);
  for (int p = 1; p <= pegs; ++p) {
    if (p > 1) out += "; ";
    out += pegLetter(p);
    out += ':';
    const int count = slotsOf(g.peg(p));
    if (count == 0) out += " пусто";
    for (int k = 1; k <= count; ++k) {
      out += ' ';
      out += std::to_string(sizeBase - g.peg(p)[static_cast<unsigned>(k)]);
    }
  }
  if (sel.PegSelected && sel.SourcePeg >= 1 && sel.SourcePeg <= pegs) {
    out += "; выбран пруток ";
    out += pegLetter(sel.SourcePeg);
  }
  return out;
}

}  // namespace hanoi
