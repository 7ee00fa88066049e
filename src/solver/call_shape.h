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

// The parts of a MoveTower3 call from `from` to `to` by `via`: 0 the disks
// above its widest aside (onto `via`, by `to`), 1 its own move of the widest,
// 2 those disks back onto it (from `via`, by `from`); the callees have one
// disk less, and their widest is the next narrower one.
struct Tower3Part {
  bool ownMove = false;
  int from = 0, to = 0, via = 0;
};
constexpr bool tower3Part(int index, int from, int to, int via, Tower3Part& part) {
  switch (index) {
    case 0:
      part = {false, from, via, to};
      return true;
    case 1:
      part = {true, from, to, via};
      return true;
    case 2:
      part = {false, via, to, from};
      return true;
    default:
      return false;
  }
}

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
  Tower3Part p;
  if (!tower3Part(index, f.from, f.to, f.via, p)) return false;
  part.stage = index + 1;
  part.ownMove = p.ownMove;
  if (!p.ownMove) part.callee = callFrame(Procedure::MoveTower3, f.disks - 1, p.from, p.to, p.via, 0, f.widest + 1);
  return true;
}

}  // namespace hanoi
