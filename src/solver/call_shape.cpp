// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "solver/call_shape.h"

#include <array>

#include "solver/split_count.h"

namespace hanoi {

namespace {

std::uint64_t tower3Moves(int n) { return (std::uint64_t{1} << n) - 1; }

// A call with its split filled in: the four-peg routines split towers of six
// or more disks.
CallFrame splitCall(Procedure p, int disks, int from, int to, int via, int spare, int widest) {
  const bool splits = (p == Procedure::MoveTower4 || p == Procedure::FourPegRun) && disks > kSmallFourPegTop;
  return callFrame(p, disks, from, to, via, spare, widest, splits ? SplitCount(disks) : 0);
}

// The moves of each four-peg routine for a tower of n disks (0..36), worked
// out once from their parts.
struct MoveCounts {
  std::array<std::uint64_t, kMaxDisks + 1> small4{};
  std::array<std::uint64_t, kMaxDisks + 1> tower4{};
};

std::uint64_t movesWith(const MoveCounts& c, const CallFrame& f) {
  if (f.disks < 1 || f.disks > kMaxDisks) return 0;
  const auto n = static_cast<std::size_t>(f.disks);
  switch (f.procedure) {
    case Procedure::MoveTower3:
      return tower3Moves(f.disks);
    case Procedure::MoveTowerSmall4:
      return c.small4[n];
    case Procedure::MoveTower4:
    case Procedure::FourPegRun:
      // The run's own split makes as many moves as a MoveTower4 of the tower.
      return c.tower4[n];
  }
  return 0;
}

std::uint64_t partsMoves(const MoveCounts& c, const CallFrame& f) {
  std::uint64_t moves = 0;
  CallPart part;
  for (int i = 0; fourPegCallPart(f, i, part); ++i) moves += part.ownMove ? 1 : movesWith(c, part.callee);
  return moves;
}

const MoveCounts& moveCounts() {
  static const MoveCounts counts = [] {
    MoveCounts c;
    // Each tower's parts are smaller towers, or (a MoveTower4 of three to
    // five disks) the MoveTowerSmall4 of the same tower, whose counts are in by then.
    for (int n = 1; n <= kMaxDisks; ++n) {
      const auto i = static_cast<std::size_t>(n);
      c.small4[i] = partsMoves(c, splitCall(Procedure::MoveTowerSmall4, n, 1, 4, 2, 3, 1));
      c.tower4[i] = partsMoves(c, splitCall(Procedure::MoveTower4, n, 1, 4, 2, 3, 1));
    }
    return c;
  }();
  return counts;
}

}  // namespace

CallFrame outermostCall(int pegs, int disks) {
  if (pegs == 3) return callFrame(Procedure::MoveTower3, disks, 1, 3, 2, 0, 1);
  if (disks > kSmallFourPegTop) return splitCall(Procedure::FourPegRun, disks, 1, 4, 2, 3, 1);
  // Towers below three never come from the disk-count setting; with four pegs
  // the three-peg recursion is already minimal for them.
  if (disks >= kSmallFourPegBase) return callFrame(Procedure::MoveTowerSmall4, disks, 1, 4, 2, 3, 1);
  return callFrame(Procedure::MoveTower3, disks, 1, 4, 2, 0, 1);
}

std::uint64_t callMoves(const CallFrame& f) { return movesWith(moveCounts(), f); }

bool fourPegCallPart(const CallFrame& f, int index, CallPart& part) {
  part.ownMove = false;
  switch (f.procedure) {
    case Procedure::MoveTower3:
      return callPart(f, index, part);
    case Procedure::MoveTower4:
    case Procedure::FourPegRun: {
      if (f.procedure == Procedure::MoveTower4 && f.disks <= kSmallFourPegTop) {
        // Handed on as it is: stage 0 throughout.
        if (index != 0) return false;
        part.stage = 0;
        part.callee = f.disks < kSmallFourPegBase
                          ? callFrame(Procedure::MoveTower3, f.disks, f.from, f.to, f.via, 0, f.widest)
                          : callFrame(Procedure::MoveTowerSmall4, f.disks, f.from, f.to, f.via, f.spare, f.widest);
        return true;
      }
      // Park `split` disks on via; the rest goes to `to` by spare; the parked
      // ones come back from via with spare and the emptied `from` free. The
      // run's own split gives its free pegs in another order than the routine
      // (the same count of moves, another list).
      const int k = f.split;
      const int rest = f.disks - k;
      const bool run = f.procedure == Procedure::FourPegRun;
      part.stage = index + 1;
      switch (index) {
        case 0:
          part.callee = run ? splitCall(Procedure::MoveTower4, k, f.from, f.via, f.spare, f.to, f.widest + rest)
                            : splitCall(Procedure::MoveTower4, k, f.from, f.via, f.to, f.spare, f.widest + rest);
          return true;
        case 1:
          part.callee = callFrame(Procedure::MoveTower3, rest, f.from, f.to, f.spare, 0, f.widest);
          return true;
        case 2:
          part.callee = run ? splitCall(Procedure::MoveTower4, k, f.via, f.to, f.from, f.spare, f.widest + rest)
                            : splitCall(Procedure::MoveTower4, k, f.via, f.to, f.spare, f.from, f.widest + rest);
          return true;
        default:
          return false;
      }
    }
    case Procedure::MoveTowerSmall4: {
      if (f.disks < kSmallFourPegBase) {
        // Its own scheme needs three disks; fewer go the three-peg way.
        if (index != 0) return false;
        part.stage = 0;
        part.callee = callFrame(Procedure::MoveTower3, f.disks, f.from, f.to, f.via, 0, f.widest);
        return true;
      }
      // Its upper disks go aside and back by the three-peg way, or by its
      // own for a tower of five; the two lowest go by way of the spare peg.
      const auto upperCall = [&f](int from, int to, int other) {
        const int upper = f.disks - 2;
        return f.disks > 4 ? callFrame(Procedure::MoveTowerSmall4, upper, from, to, other, f.spare, f.widest + 2)
                           : callFrame(Procedure::MoveTower3, upper, from, to, f.spare, 0, f.widest + 2);
      };
      switch (index) {
        case 0:
          part.stage = 1;
          part.callee = upperCall(f.from, f.via, f.to);
          return true;
        // The narrower of the two aside, the wider to its place, the narrower onto it.
        case 1:
          part.stage = 2;
          part.callee = callFrame(Procedure::MoveTower3, 1, f.from, f.spare, f.to, 0, f.widest + 1);
          return true;
        case 2:
          part.stage = 2;
          part.callee = callFrame(Procedure::MoveTower3, 1, f.from, f.to, f.spare, 0, f.widest);
          return true;
        case 3:
          part.stage = 2;
          part.callee = callFrame(Procedure::MoveTower3, 1, f.spare, f.to, f.from, 0, f.widest + 1);
          return true;
        case 4:
          part.stage = 3;
          part.callee = upperCall(f.via, f.to, f.from);
          return true;
        default:
          return false;
      }
    }
  }
  return false;
}

}  // namespace hanoi
