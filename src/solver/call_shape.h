// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

#include "solver/call_stack.h"

namespace hanoi {

// The shape of the solution's recursion, written once: each call's parts in
// order, a part being either a call it makes or its own move. The run steps
// through it, callsAt() goes down it by move counts, and nothing else knows
// how a tower is split.

// The four-peg scheme of MoveTowerSmall4 needs at least this many disks;
// fewer go the three-peg way (not the disk field's minimum, though both are 3).
inline constexpr int kSmallFourPegBase = 3;
// The largest tower the four-peg run makes with MoveTowerSmall4.
inline constexpr int kSmallFourPegTop = 5;

// One part of a call: the call's stage while it is made, and either the call
// it makes (callee, whose disks may be 0 where a tower of one has nothing
// above it) or the call's own move from `from` to `to` (ownMove).
struct CallPart {
  int stage = 0;
  bool ownMove = false;
  CallFrame callee;
};

// The call that moves the whole tower of `disks` (1..36) from A to the goal:
// C with three pegs, D with four.
CallFrame outermostCall(int pegs, int disks);

// The moves a call makes in all.
std::uint64_t callMoves(const CallFrame& f);

// The parts of the four-peg routines; see callPart.
bool fourPegCallPart(const CallFrame& f, int index, CallPart& part);

// Part `index` (0-based) of call f; false when f has no such part. A
// MoveTower3 call of n disks puts the n - 1 above aside, moves its widest
// disk, and puts them back on it.
inline bool callPart(const CallFrame& f, int index, CallPart& part) {
  if (f.procedure != Procedure::MoveTower3) return fourPegCallPart(f, index, part);
  switch (index) {
    case 0:
      part.stage = 1;
      part.ownMove = false;
      part.callee = callFrame(Procedure::MoveTower3, f.disks - 1, f.from, f.via, f.to, 0, f.widest + 1);
      return true;
    case 1:
      part.stage = 2;
      part.ownMove = true;
      return true;
    case 2:
      part.stage = 3;
      part.ownMove = false;
      part.callee = callFrame(Procedure::MoveTower3, f.disks - 1, f.via, f.to, f.from, 0, f.widest + 1);
      return true;
    default:
      return false;
  }
}

}  // namespace hanoi
