#include "core/board_description.h"

#include <algorithm>
#include <cstdint>

#include "core/peg_layout.h"

namespace hanoi {

std::string boardDescription(const PuzzleState& s, int pegsInPlay) {
  const int pegs = std::clamp(pegsInPlay, 0, kPegRows);
  // The table numbers disks from the widest (1) to the narrowest (DiskCount).
  const std::int64_t sizeBase = std::int64_t{s.DiskCount} + 1;
  std::string out;
  out.reserve(static_cast<std::size_t>(pegs) * 16);
  for (int p = 1; p <= pegs; ++p) {
    if (p > 1) out += "; ";
    out += pegLetter(p);
    out += ':';
    const int count = std::clamp<int>(s.count(p), 0, kPegSlots - 1);
    if (count == 0) out += " пусто";
    for (int k = 1; k <= count; ++k) {
      out += ' ';
      out += std::to_string(sizeBase - s.peg(p)[static_cast<unsigned>(k)]);
    }
  }
  return out;
}

}  // namespace hanoi
