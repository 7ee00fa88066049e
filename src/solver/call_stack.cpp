// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "solver/call_stack.h"

#include "solver/move_generators.h"
#include "solver/split_count.h"

namespace hanoi {

namespace {

// Moves of each routine for a tower of n disks (0..36), as the generators make them.
std::uint64_t tower3Moves(int n) { return (std::uint64_t{1} << n) - 1; }

struct MoveCounts {
  std::array<std::uint64_t, kMaxDisks + 1> small4{};
  std::array<std::uint64_t, kMaxDisks + 1> tower4{};
};

std::uint64_t small4Moves(const MoveCounts& c, int n) {
  if (n < kSmallFourPegBase) return tower3Moves(n);
  return 2 * (n > 4 ? c.small4[static_cast<std::size_t>(n - 2)] : tower3Moves(n - 2)) + 3;
}

const MoveCounts& moveCounts() {
  static const MoveCounts counts = [] {
    MoveCounts c;
    for (int n = 0; n <= kMaxDisks; ++n) {
      const auto i = static_cast<std::size_t>(n);
      c.small4[i] = small4Moves(c, n);
      if (n < kSmallFourPegBase)
        c.tower4[i] = tower3Moves(n);
      else if (n <= kSmallFourPegTop)
        c.tower4[i] = c.small4[i];
      else
        c.tower4[i] = 2 * c.tower4[static_cast<std::size_t>(SplitCount(n))] + tower3Moves(n - SplitCount(n));
    }
    return c;
  }();
  return counts;
}

}  // namespace

std::uint64_t solutionLength(int pegs, int disks) {
  if (disks < 1 || disks > kMaxDisks) return 0;
  if (pegs == 3) return tower3Moves(disks);
  if (pegs != 4) return 0;
  const MoveCounts& c = moveCounts();
  // The run's own split makes as many moves as a MoveTower4 of the tower.
  return c.tower4[static_cast<std::size_t>(disks)];
}

CallStack callsAt(int pegs, int disks, std::uint64_t move) {
  CallStack st;
  st.total = solutionLength(pegs, disks);
  st.move = move;
  if (move < 1 || move > st.total) return st;
  const MoveCounts& c = moveCounts();

  // The outermost call, as the run makes it.
  CallFrame f;
  if (pegs == 3)
    f = callFrame(Procedure::MoveTower3, disks, 1, 3, 2, 0, 1);
  else if (disks > kSmallFourPegTop)
    f = callFrame(Procedure::FourPegRun, disks, 1, 4, 2, 3, 1);
  else if (disks >= kSmallFourPegBase)
    f = callFrame(Procedure::MoveTowerSmall4, disks, 1, 4, 2, 3, 1);
  else
    f = callFrame(Procedure::MoveTower3, disks, 1, 4, 2, 0, 1);

  // j: the move's number inside the call f; first: the call's first move in the solution.
  std::uint64_t j = move;
  std::uint64_t first = 1;
  for (;;) {
    const auto n = static_cast<std::size_t>(f.disks);
    CallFrame child;
    std::uint64_t before = 0;  // the call's moves before its child's first
    switch (f.procedure) {
      case Procedure::MoveTower3: {
        f.total = tower3Moves(f.disks);
        const std::uint64_t half = tower3Moves(f.disks - 1);
        if (j <= half) {
          f.stage = 1;
          child = callFrame(Procedure::MoveTower3, f.disks - 1, f.from, f.via, f.to, 0, f.widest + 1);
        } else if (j == half + 1) {
          f.stage = 2;  // the call's own move: the innermost call
        } else {
          f.stage = 3;
          before = half + 1;
          child = callFrame(Procedure::MoveTower3, f.disks - 1, f.via, f.to, f.from, 0, f.widest + 1);
        }
        break;
      }
      case Procedure::MoveTower4:
      case Procedure::FourPegRun: {
        f.total = c.tower4[n];
        if (f.procedure == Procedure::MoveTower4 && f.disks <= kSmallFourPegTop) {
          f.stage = 0;
          child = f.disks < kSmallFourPegBase
                      ? callFrame(Procedure::MoveTower3, f.disks, f.from, f.to, f.via, 0, f.widest)
                      : callFrame(Procedure::MoveTowerSmall4, f.disks, f.from, f.to, f.via, f.spare, f.widest);
          break;
        }
        const int k = SplitCount(f.disks);
        f.split = k;
        const int rest = f.disks - k;
        const std::uint64_t parked = c.tower4[static_cast<std::size_t>(k)];
        const std::uint64_t middle = tower3Moves(rest);
        // Park on via; the rest goes by spare; the parked disks come back from
        // via with spare and the emptied `from` free, in the order the
        // routine or the run gives them.
        const bool run = f.procedure == Procedure::FourPegRun;
        if (j <= parked) {
          f.stage = 1;
          child = run ? callFrame(Procedure::MoveTower4, k, f.from, f.via, f.spare, f.to, f.widest + rest)
                      : callFrame(Procedure::MoveTower4, k, f.from, f.via, f.to, f.spare, f.widest + rest);
        } else if (j <= parked + middle) {
          f.stage = 2;
          before = parked;
          child = callFrame(Procedure::MoveTower3, rest, f.from, f.to, f.spare, 0, f.widest);
        } else {
          f.stage = 3;
          before = parked + middle;
          child = run ? callFrame(Procedure::MoveTower4, k, f.via, f.to, f.from, f.spare, f.widest + rest)
                      : callFrame(Procedure::MoveTower4, k, f.via, f.to, f.spare, f.from, f.widest + rest);
        }
        break;
      }
      case Procedure::MoveTowerSmall4: {
        f.total = c.small4[n];
        if (f.disks < kSmallFourPegBase) {
          f.stage = 0;
          child = callFrame(Procedure::MoveTower3, f.disks, f.from, f.to, f.via, 0, f.widest);
          break;
        }
        const bool small = f.disks > 4;
        const Procedure upper = small ? Procedure::MoveTowerSmall4 : Procedure::MoveTower3;
        const std::uint64_t side = small ? c.small4[n - 2] : tower3Moves(f.disks - 2);
        if (j <= side) {
          f.stage = 1;
          child = small ? callFrame(upper, f.disks - 2, f.from, f.via, f.to, f.spare, f.widest + 2)
                        : callFrame(upper, f.disks - 2, f.from, f.via, f.spare, 0, f.widest + 2);
        } else if (j <= side + 3) {
          f.stage = 2;
          before = j - 1;
          // The two lowest disks by way of the spare peg: the narrower aside,
          // the wider to its place, the narrower onto it.
          switch (j - side) {
            case 1:
              child = callFrame(Procedure::MoveTower3, 1, f.from, f.spare, f.to, 0, f.widest + 1);
              break;
            case 2:
              child = callFrame(Procedure::MoveTower3, 1, f.from, f.to, f.spare, 0, f.widest);
              break;
            default:
              child = callFrame(Procedure::MoveTower3, 1, f.spare, f.to, f.from, 0, f.widest + 1);
          }
        } else {
          f.stage = 3;
          before = side + 3;
          child = small ? callFrame(upper, f.disks - 2, f.via, f.to, f.from, f.spare, f.widest + 2)
                        : callFrame(upper, f.disks - 2, f.via, f.to, f.spare, 0, f.widest + 2);
        }
        break;
      }
    }
    f.made = j - 1;
    f.endsAt = first + f.total - 1;
    st.frames[static_cast<std::size_t>(st.depth++)] = f;
    if (f.procedure == Procedure::MoveTower3 && f.stage == 2) {
      st.next = {f.from, f.to};
      st.disk = f.widest;
      return st;
    }
    j -= before;
    first += before;
    f = child;
  }
}

std::uint64_t callEndAfter(int pegs, int disks, std::uint64_t made) {
  const CallStack stack = callsAt(pegs, disks, made + 1);
  if (stack.depth == 0) return 0;
  for (int i = stack.depth - 1; i >= 0; --i) {
    const std::uint64_t end = stack.frames[static_cast<std::size_t>(i)].endsAt;
    if (end > made + 1) return end;
  }
  return made + 1;
}

}  // namespace hanoi
