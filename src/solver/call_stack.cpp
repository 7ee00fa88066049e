// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "solver/call_stack.h"

#include "solver/call_shape.h"

namespace hanoi {

std::uint64_t solutionLength(int pegs, int disks) {
  if (disks < 1 || disks > kMaxDisks || (pegs != 3 && pegs != 4)) return 0;
  return callMoves(outermostCall(pegs, disks));
}

CallStack callsAt(int pegs, int disks, std::uint64_t move) {
  CallStack st;
  st.total = solutionLength(pegs, disks);
  st.move = move;
  if (move < 1 || move > st.total) return st;

  // j: the move's number inside the call f; first: the call's first move in the solution.
  CallFrame f = outermostCall(pegs, disks);
  std::uint64_t j = move;
  std::uint64_t first = 1;
  for (;;) {
    f.total = callMoves(f);
    f.made = j - 1;
    f.endsAt = first + f.total - 1;
    // The part that makes move j, and the call's moves before it.
    CallPart part;
    std::uint64_t before = 0;
    for (int i = 0; callPart(f, i, part); ++i) {
      const std::uint64_t moves = part.ownMove ? 1 : callMoves(part.callee);
      if (j <= before + moves) break;
      before += moves;
    }
    f.stage = part.stage;
    st.frames[static_cast<std::size_t>(st.depth++)] = f;
    if (part.ownMove) {
      st.next = {f.from, f.to};
      st.disk = f.widest;
      return st;
    }
    j -= before;
    first += before;
    f = part.callee;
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
