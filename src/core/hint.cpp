// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/hint.h"

#include "core/disk_places.h"
#include "core/four_peg_way.h"
#include "core/three_peg_way.h"

namespace hanoi {

std::optional<PegMove> hintMove(const Game& g, int pegs, const RunWay* runWay) {
  if (pegs != 3 && pegs != 4) return std::nullopt;
  const auto places = diskPlacesOf(g, pegs);
  // The peg count doubles as the goal's peg number here and below, so 3 means peg C.
  if (!places || places->allOn(pegs)) return std::nullopt;
  if (runWay != nullptr) {
    // No answer from the run's way is not final: control falls through to the general ways below,
    // with the same places.
    if (const auto next = runWay->next(*places)) return next;
  }
  return pegs == 3 ? threePegWay(*places, pegs) : fourPegWay(*places, pegs);
}

}  // namespace hanoi
