// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

namespace hanoi {

// A move by hand in progress: the peg chosen by the first click, and the pegs
// chosen last in each role (a click outside every peg's zone reuses them).
// Neither a reset nor a solve run touches it.
struct Selection {
  bool PegSelected = false;    // between the first and the second click
  std::int32_t SourcePeg = 0;  // 0 until a peg was first chosen in this role
  std::int32_t TargetPeg = 0;
};

}  // namespace hanoi
