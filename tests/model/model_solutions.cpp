// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_solutions.h"

#include <array>
#include <memory>

namespace hanoi::test::model {

PegMove threePegMove(int count, int from, int to, int via, std::uint64_t m) {
  const bool odd = count % 2 == 1;
  const std::array<int, 3> pegs{from, odd ? via : to, odd ? to : via};
  return {pegs[(m & (m - 1)) % 3], pegs[((m | (m - 1)) + 1) % 3]};
}

namespace {

// Disks parked aside first by a four-peg tower of n >= 6.
int parked(int n) {
  if (n <= 7) return 3;
  if (n <= 10) return n - 4;
  if (n <= 15) return n - 5;
  if (n <= 21) return n - 6;
  if (n <= 31) return n - 7;
  return n - 8;
}

struct FourPegPlan {
  std::vector<PegMove> moves;

  void three(int from, int to, int via, int count) {
    const std::uint64_t total = (std::uint64_t{1} << count) - 1;
    for (std::uint64_t m = 1; m <= total; ++m) moves.push_back(threePegMove(count, from, to, via, m));
  }
  // Three to five disks from f to t, with v and s free: the two lowest of
  // them go by way of s, the rest wait on v.
  void small(int f, int t, int v, int s, int n) {
    if (n == 5) {
      small(f, v, t, s, 3);
    } else {
      three(f, v, s, n - 2);
    }
    moves.push_back({f, s});
    moves.push_back({f, t});
    moves.push_back({s, t});
    if (n == 5) {
      small(v, t, f, s, 3);
    } else {
      three(v, t, s, n - 2);
    }
  }
  // n disks from a to b; c takes the parked block, d serves the rest.
  void four(int a, int b, int c, int d, int n) {
    if (n <= 5) return small(a, b, c, d, n);
    const int k = parked(n);
    four(a, c, b, d, k);
    three(a, b, d, n - k);
    four(c, b, d, a, k);
  }
  // The whole run: the block to B, the rest from A to D over C, the block
  // from B to D with A and C free.
  void run(int n) {
    if (n <= 5) return small(1, 4, 2, 3, n);
    const int k = parked(n);
    four(1, 2, 3, 4, k);
    three(1, 4, 3, n - k);
    four(2, 4, 1, 3, k);
  }
};

}  // namespace

const std::vector<PegMove>& fourPegSolution(int n) {
  static std::array<std::unique_ptr<std::vector<PegMove>>, 37> cache;
  auto& slot = cache[static_cast<std::size_t>(n)];
  if (!slot) {
    FourPegPlan plan;
    plan.run(n);
    slot = std::make_unique<std::vector<PegMove>>(std::move(plan.moves));
  }
  return *slot;
}

}  // namespace hanoi::test::model
