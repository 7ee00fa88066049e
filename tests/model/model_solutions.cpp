// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_solutions.h"

#include <array>
#include <cstdint>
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
  // Each call as its first and last move; threePeg: its blocks inside count too.
  struct Call {
    std::uint64_t first, last;
    bool threePeg;
  };
  std::vector<Call> calls;
  template <class F>
  void call(bool threePeg, F&& body) {
    const std::uint64_t first = moves.size() + 1;
    body();
    calls.push_back({first, moves.size(), threePeg});
  }

  void three(int from, int to, int via, int count) {
    call(true, [&] {
      const std::uint64_t total = (std::uint64_t{1} << count) - 1;
      for (std::uint64_t m = 1; m <= total; ++m) moves.push_back(threePegMove(count, from, to, via, m));
    });
  }
  // Three to five disks from f to t, with v and s free: the two lowest of
  // them go by way of s, the rest wait on v.
  void small(int f, int t, int v, int s, int n) {
    call(false, [&] { smallMoves(f, t, v, s, n); });
  }
  void smallMoves(int f, int t, int v, int s, int n) {
    if (n == 5) {
      small(f, v, t, s, 3);
    } else {
      three(f, v, s, n - 2);
    }
    // The two lowest disks by way of s: each move a call of one disk.
    for (const PegMove m : {PegMove{f, s}, PegMove{f, t}, PegMove{s, t}}) call(false, [&] { moves.push_back(m); });
    if (n == 5) {
      small(v, t, f, s, 3);
    } else {
      three(v, t, s, n - 2);
    }
  }
  // n disks from a to b; c takes the parked block, d serves the rest.
  void four(int a, int b, int c, int d, int n) {
    if (n <= 5) return small(a, b, c, d, n);
    call(false, [&] {
      const int k = parked(n);
      four(a, c, b, d, k);
      three(a, b, d, n - k);
      four(c, b, d, a, k);
    });
  }
  // The whole run: the block to B, the rest from A to D over C, the block
  // from B to D with A and C free.
  void run(int n) {
    if (n <= 5) return small(1, 4, 2, 3, n);
    call(false, [&] { split(n); });
  }
  void split(int n) {
    const int k = parked(n);
    four(1, 2, 3, 4, k);
    three(1, 4, 3, n - k);
    four(2, 4, 1, 3, k);
  }
};

const FourPegPlan& fourPegPlan(int n) {
  static std::array<std::unique_ptr<FourPegPlan>, 37> cache;
  auto& slot = cache[static_cast<std::size_t>(n)];
  if (!slot) {
    slot = std::make_unique<FourPegPlan>();
    slot->run(n);
  }
  return *slot;
}

// The three-peg blocks of a call of `count` disks whose first move is
// `first` that hold move m: the blocks of k disks lie between multiples of 2^k.
void threePegEnds(std::uint64_t first, int count, std::uint64_t m, std::vector<std::uint64_t>& out) {
  const std::uint64_t local = m - first + 1;
  for (int k = 1; k <= count; ++k) {
    const std::uint64_t block = std::uint64_t{1} << k;
    if (local % block != 0) out.push_back(first - 1 + (local / block + 1) * block - 1);
  }
}

}  // namespace

const std::vector<PegMove>& fourPegSolution(int n) { return fourPegPlan(n).moves; }

std::vector<std::uint64_t> callEnds(bool four, int n, std::uint64_t m) {
  std::vector<std::uint64_t> out;
  if (!four) {
    if (m >= 1 && m < (std::uint64_t{1} << n)) threePegEnds(1, n, m, out);
    return out;
  }
  for (const FourPegPlan::Call& c : fourPegPlan(n).calls) {
    if (m < c.first || m > c.last) continue;
    if (c.threePeg) {
      int count = 0;
      while ((std::uint64_t{1} << count) - 1 < c.last - c.first + 1) ++count;
      threePegEnds(c.first, count, m, out);
    } else {
      out.push_back(c.last);
    }
  }
  return out;
}

}  // namespace hanoi::test::model
