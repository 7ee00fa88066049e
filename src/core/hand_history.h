// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/peg_move.h"

namespace hanoi {

// A move made by hand, with what it takes to take it back: the steps counted
// and the list's length just before it (refused attempts after it count steps
// and add entries, and a take-back removes them too).
struct HandMove {
  PegMove move;
  std::int64_t stepsBefore = 0;
  std::size_t listBefore = 0;
};

// The hand moves since the last reset that can be taken back, and the ones
// taken back that can be made again. A solve run starts from a reset, so its
// moves are never here.
class HandHistory {
 public:
  // A new move by hand: the moves that could be made again no longer fit the board.
  void made(const HandMove& m) {
    done_.push_back(m);
    undone_.clear();
  }
  // A move made again: the rest of the moves taken back can still follow it.
  void redone(const HandMove& m) { done_.push_back(m); }

  std::optional<HandMove> takeLast() {
    if (done_.empty()) return std::nullopt;
    const HandMove m = done_.back();
    done_.pop_back();
    undone_.push_back(m.move);
    return m;
  }
  std::optional<PegMove> takeRedo() {
    if (undone_.empty()) return std::nullopt;
    const PegMove m = undone_.back();
    undone_.pop_back();
    return m;
  }

  void clear() {
    done_.clear();
    undone_.clear();
  }
  // How many moves can be taken back, and made again.
  std::size_t toTakeBack() const { return done_.size(); }
  std::size_t toRedo() const { return undone_.size(); }

 private:
  std::vector<HandMove> done_;
  std::vector<PegMove> undone_;  // the last taken back at the end
};

}  // namespace hanoi
