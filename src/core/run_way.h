// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/disk_places.h"
#include "core/peg_move.h"

namespace hanoi {

// The positions a sequence of moves passes through from the tower on peg 1,
// each with the move that follows it there: the way a solve run goes, for
// the hint to follow while the board stands on it.
class RunWay {
 public:
  RunWay(int disks, int pegs, const std::vector<PegMove>& moves);

  // The move that follows this position on the way; none off the way or at its end.
  std::optional<PegMove> next(const DiskPlaces& d) const;
  std::size_t size() const { return next_.size(); }

 private:
  std::unordered_map<PlacesKey, PegMove, PlacesKeyHash> next_;
};

}  // namespace hanoi
