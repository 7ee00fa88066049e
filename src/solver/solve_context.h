// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

namespace hanoi {

// One solve run's settings and timers. The settings are read from the
// window's controls when the run is asked for and fixed once it has begun;
// the timers are its start (StartTick) and its last label update (NowTick).
struct SolveContext {
  bool Animate = false;
  int DelayFactor = 0;
  // Switched off as the run begins by the three-peg run's 18-disk rule.
  bool ShowList = false;

  // The disk field's count as read; the reset board's count once begun.
  int RunDiskCount = 0;
  // Milliseconds of a 64-bit tick counter: a run of 2^36 - 1 moves can outlast
  // what a 32-bit tick difference measures.
  std::uint64_t StartTick = 0;
  std::uint64_t NowTick = 0;

  // A fast run: no animation and no delay. Its labels are shown every
  // thousand moves, and it goes on between passes as long as the window lets it.
  bool fast() const { return !Animate && DelayFactor == 0; }
};

}  // namespace hanoi
