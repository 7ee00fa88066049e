// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

namespace hanoi {

// The settings and timers of one solve run, fixed when it starts.
struct SolveContext {
  bool Animate = false;
  int DelayFactor = 0;
  // Off by the three-peg run's 18-disk rule.
  bool ShowList = false;

  int RunDiskCount = 0;
  // Milliseconds of a 64-bit tick counter: a run of 2^36 - 1 moves can outlast
  // what a 32-bit tick difference measures.
  std::uint64_t StartTick = 0;
  std::uint64_t NowTick = 0;
};

}  // namespace hanoi
