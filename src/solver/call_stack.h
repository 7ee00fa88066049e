// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <array>
#include <cstdint>

#include "core/constants.h"
#include "core/peg_move.h"

namespace hanoi {

// The routines of a solution, as the move generators name them. FourPegRun is
// the four-peg run's own split of a tower of six or more disks (its three
// calls stand in the run itself, with the free pegs in their own order).
enum class Procedure : std::uint8_t { MoveTower3, MoveTower4, MoveTowerSmall4, FourPegRun };

// One call under way. Pegs are 1..4; disks are the table's numbers (1 = the
// widest of the whole tower).
struct CallFrame {
  Procedure procedure = Procedure::MoveTower3;
  int disks = 0;  // how many disks the call moves: the top `disks` of peg `from`
  int from = 0;
  int to = 0;
  // MoveTower3: the peg it goes by (spare 0). MoveTower4 and FourPegRun: via
  // takes the parked disks, spare serves the three-peg move of the rest.
  // MoveTowerSmall4: via takes its upper disks, spare the two lowest's detour.
  int via = 0;
  int spare = 0;
  int widest = 0;  // the widest disk of the call's tower
  // The number of disks parked first (SplitCount); 0 but for a split of six
  // or more disks.
  int split = 0;
  // The stage the call is in. MoveTower3: 1 the disks above aside, 2 its widest
  // disk to `to`, 3 the disks above back onto it. MoveTower4 and FourPegRun:
  // 1 park `split` disks on `via`, 2 the rest to `to` with three pegs, 3
  // bring the parked ones back. MoveTowerSmall4: 1 its upper disks to `via`,
  // 2 the three single moves of its two lowest, 3 the upper ones to `to`.
  // 0: a MoveTower4 that hands its tower of three to five disks to
  // MoveTowerSmall4 as it is.
  int stage = 0;
  std::uint64_t made = 0;    // the call's moves made before the move asked about
  std::uint64_t total = 0;   // the call's moves in all
  std::uint64_t endsAt = 0;  // the number of the call's last move in the solution

  friend bool operator==(const CallFrame&, const CallFrame&) = default;
};

// A call as its caller begins it; where it stands is filled in later.
inline CallFrame callFrame(Procedure p, int disks, int from, int to, int via, int spare, int widest, int split = 0) {
  CallFrame f;
  f.procedure = p;
  f.disks = disks;
  f.from = from;
  f.to = to;
  f.via = via;
  f.spare = spare;
  f.widest = widest;
  f.split = split;
  return f;
}

// The deepest a solution's calls go: one call a disk with three pegs.
inline constexpr int kMaxCallDepth = kMaxDisks + 1;

// The calls under way while move `move` of the solution is made, outermost
// first: the run's own calls, the last of which makes the move itself.
struct CallStack {
  std::uint64_t move = 0;   // 1-based
  std::uint64_t total = 0;  // the solution's moves
  int depth = 0;            // 0: no such move
  std::array<CallFrame, kMaxCallDepth> frames{};
  // The move itself and the disk it carries (the table's number).
  PegMove next;
  int disk = 0;

  const CallFrame& innermost() const { return frames[static_cast<std::size_t>(depth - 1)]; }
};

// The number of moves of the solve run's solution of `disks` disks (1..36)
// with three or four pegs.
std::uint64_t solutionLength(int pegs, int disks);

// The calls of the solve run of `disks` disks (1..36) on `pegs` pegs (3 or 4)
// from the reset board, under way while its move number `move` (1..length) is
// made: worked out from the move number alone, in as many rounds as the calls
// are deep. Depth 0 for a move outside the solution.
CallStack callsAt(int pegs, int disks, std::uint64_t move);

// Where a run to the end of a call stops, after `made` moves of that run:
// the last move of the innermost call under way at the next move that has
// more than that one move to make; the next move itself when none has; 0
// when no move is left.
std::uint64_t callEndAfter(int pegs, int disks, std::uint64_t made);

}  // namespace hanoi
