// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

namespace hanoi {

// A move of a top disk from one peg to another (pegs 1..4).
struct PegMove {
  int from = 0;
  int to = 0;
  friend bool operator==(const PegMove&, const PegMove&) = default;
};

}  // namespace hanoi
