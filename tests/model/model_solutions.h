// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The solve runs' moves, worked out again for the model check: the
// three-peg solution by its closed form (no recursion), the four-peg one
// from its split rule.
#include <cstdint>
#include <vector>

namespace hanoi::test::model {

struct PegMove {
  int from = 0;
  int to = 0;
  bool operator==(const PegMove&) const = default;
};

// Move m (1-based) of the shortest way to move `count` disks from `from` to
// `to` over `via`: with pegs numbered 0 (from) and, for an odd count, 1 (via)
// and 2 (to), move m goes from (m & (m - 1)) mod 3 to ((m | (m - 1)) + 1) mod 3;
// an even count swaps the roles of 1 and 2.
PegMove threePegMove(int count, int from, int to, int via, std::uint64_t m);

// Every move of the four-peg run of n disks (3..36) from A to D.
const std::vector<PegMove>& fourPegSolution(int n);

// The last moves of the calls of the run of n disks (four: with four pegs)
// under way at its move m (1-based), each a block of moves the recursion
// gives one call: three pegs, the blocks between multiples of 2^k; four pegs,
// the parked towers, the small towers and the three-peg moves of the split
// rule, with the three-peg blocks inside the latter. Unordered.
std::vector<std::uint64_t> callEnds(bool four, int n, std::uint64_t m);

}  // namespace hanoi::test::model
