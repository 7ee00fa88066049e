// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/four_peg_way.h"

#include <array>
#include <limits>
#include <memory>

#include "core/three_peg_way.h"

namespace hanoi {

namespace {

constexpr std::uint16_t kUnseen = std::numeric_limits<std::uint16_t>::max();
constexpr std::int64_t kNoWay = std::numeric_limits<std::int64_t>::max() / 4;

}  // namespace

std::vector<std::uint16_t> countFourPegWayLengths(int n) {
  if (n < 1 || n > kExactFourPegDisks) return {};
  const std::uint32_t positions = std::uint32_t{1} << (2 * n);
  std::vector<std::uint16_t> lengths(positions, kUnseen);
  std::vector<std::uint32_t> queue;
  queue.reserve(positions);
  const std::uint32_t goal = positions - 1;  // every disk on peg 4
  lengths[goal] = 0;
  queue.push_back(goal);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::uint32_t at = queue[head];
    // The narrowest disk on each peg, by its index (-1: empty peg).
    std::array<int, 4> top{-1, -1, -1, -1};
    for (int i = 0; i < n; ++i) top[(at >> (2 * i)) & 3U] = i;
    for (int a = 0; a < 4; ++a) {
      if (top[a] < 0) continue;
      for (int b = 0; b < 4; ++b) {
        if (b == a || top[b] > top[a]) continue;  // a disk only ever lies on wider ones
        const int shift = 2 * top[a];
        const std::uint32_t next = (at & ~(3U << shift)) | (static_cast<std::uint32_t>(b) << shift);
        if (lengths[next] != kUnseen) continue;
        lengths[next] = static_cast<std::uint16_t>(lengths[at] + 1);
        queue.push_back(next);
      }
    }
  }
  return lengths;
}

namespace {

// The moves of the way for a whole tower from one peg to another, n disks.
std::int64_t towerMoves(int n) {
  static const auto table = [] {
    std::array<std::int64_t, kMaxDisks + 1> t{};
    for (int m = 1; m <= kMaxDisks; ++m) {
      if (m <= kExactFourPegDisks) {
        t[static_cast<std::size_t>(m)] = fourPegWayLengths(m)[0];  // the tower on peg 1
        continue;
      }
      // As the plans below move a tower: park k, carry m - k over three pegs, bring k back.
      std::int64_t best = kNoWay;
      for (int k = 1; k < m; ++k)
        best = std::min(best, 2 * t[static_cast<std::size_t>(k)] + (std::int64_t{1} << (m - k)) - 1);
      t[static_cast<std::size_t>(m)] = best;
    }
    return t;
  }();
  return table[static_cast<std::size_t>(n)];
}

// The way for a position: plans for the narrowest disks lo..n to reach peg t,
// each worked out once.
//
// Disk lo already on t stays there: the plan of lo + 1..n. Up to
// kExactFourPegDisks disks: the least number of moves. Otherwise the best of
// these plans, for k = 1..m - 1 (m disks) and a peg r other than t that holds
// none of the m - k wider ones: the k narrowest go to r by their own plan,
// the wider ones to t by the three-peg way over the other pegs, and the k
// back onto them as a tower. Every plan's first move leaves a position where
// the same plan is one move shorter, so the best length falls with each move.
class Planner {
 public:
  explicit Planner(const DiskPlaces& d) : d_(d), n_(d.disks) {}

  std::int64_t length(int lo, int t) {
    Plan& p = plan(lo, t);
    if (p.length < 0) work(lo, t, p);
    return p.length;
  }

  PegMove firstMove(int lo, int t) {
    for (;;) {
      length(lo, t);
      const Plan& p = plan(lo, t);
      if (n_ - lo + 1 <= kExactFourPegDisks) return exactMove(lo, t);
      if (p.k == 0) {  // disk lo stays
        ++lo;
        continue;
      }
      const int parked = n_ - p.k + 1;
      if (length(parked, p.r) == 0) return threePegMove(lo, parked - 1, t, p.r);
      lo = parked;
      t = p.r;
    }
  }

 private:
  struct Plan {
    std::int64_t length = -1;  // -1: not worked out yet
    int k = 0;                 // disks parked; 0: disk lo stays (or an exact plan)
    int r = 0;                 // the peg they are parked on
  };

  int pegOf(int disk) const { return d_.peg[static_cast<std::size_t>(disk)]; }
  Plan& plan(int lo, int t) { return plans_[static_cast<std::size_t>(lo)][static_cast<std::size_t>(t)]; }

  void work(int lo, int t, Plan& p) {
    const int m = n_ - lo + 1;
    if (m <= 0) {
      p.length = 0;
    } else if (m <= kExactFourPegDisks) {
      p.length = fourPegWayLengths(m)[tableIndex(lo, t)];
    } else if (pegOf(lo) == t) {
      p.length = length(lo + 1, t);
    } else {
      p.length = kNoWay;
      for (int k = 1; k < m; ++k) {
        for (int r = 1; r <= 4; ++r) {
          if (r == t) continue;
          const std::int64_t wide = threePegLength(lo, n_ - k, t, r);
          if (wide >= kNoWay) continue;
          const std::int64_t total = length(n_ - k + 1, r) + wide + towerMoves(k);
          if (total < p.length) p = Plan{total, k, r};
        }
      }
    }
  }

  // Peg t of the table's goal (peg 4) is t here, and the other way round.
  static int tablePeg(int p, int t) { return p == t ? 4 : p == 4 ? t : p; }

  std::uint32_t tableIndex(int lo, int t) const {
    std::uint32_t index = 0;
    for (int disk = n_; disk >= lo; --disk)
      index = index * 4 + static_cast<std::uint32_t>(tablePeg(pegOf(disk), t) - 1);
    return index;
  }

  // A move that brings disks lo..n one move nearer to t.
  PegMove exactMove(int lo, int t) const {
    const auto& lengths = fourPegWayLengths(n_ - lo + 1);
    const std::uint32_t at = tableIndex(lo, t);
    std::array<int, 5> top{};  // the narrowest of disks lo..n on each peg, 0: none
    for (int disk = lo; disk <= n_; ++disk) top[static_cast<std::size_t>(pegOf(disk))] = disk;
    for (int a = 1; a <= 4; ++a) {
      const int disk = top[static_cast<std::size_t>(a)];
      if (disk == 0) continue;
      for (int b = 1; b <= 4; ++b) {
        if (b == a || top[static_cast<std::size_t>(b)] > disk) continue;
        const int shift = 2 * (disk - lo);
        const std::uint32_t next = (at & ~(3U << shift)) | (static_cast<std::uint32_t>(tablePeg(b, t) - 1) << shift);
        if (lengths[next] + 1 == lengths[at]) return {a, b};
      }
    }
    return {};
  }

  // Disks lo..hi to t over the three pegs other than r (kNoWay when one of them lies on r).
  std::int64_t threePegLength(int lo, int hi, int t, int r) const {
    std::int64_t moves = 0;
    const bool way = walkThreePegs(
        lo, hi, t, kAllPegsSum - r, r, [this](int disk) { return pegOf(disk); },
        [&moves, hi](int disk, int, int) { moves += std::int64_t{1} << (hi - disk); });
    return way ? moves : kNoWay;
  }
  PegMove threePegMove(int lo, int hi, int t, int r) const {
    PegMove first;
    walkThreePegs(
        lo, hi, t, kAllPegsSum - r, 0, [this](int disk) { return pegOf(disk); },
        [&first](int, int p, int target) {
          first = {p, target};
        });
    return first;
  }
  static constexpr int kAllPegsSum = 1 + 2 + 3 + 4;

  const DiskPlaces& d_;
  const int n_;
  std::array<std::array<Plan, 5>, kMaxDisks + 2> plans_{};
};

}  // namespace

const std::vector<std::uint16_t>& fourPegWayLengths(int n) {
  static std::array<std::unique_ptr<const std::vector<std::uint16_t>>, kExactFourPegDisks + 1> tables;
  if (n < 1) n = 1;
  if (n > kExactFourPegDisks) n = kExactFourPegDisks;
  auto& table = tables[static_cast<std::size_t>(n)];
  if (!table) table = std::make_unique<const std::vector<std::uint16_t>>(countFourPegWayLengths(n));
  return *table;
}

std::optional<PegMove> fourPegWay(const DiskPlaces& d, int goal) {
  if (d.disks < 1 || d.allOn(goal)) return std::nullopt;
  Planner planner(d);
  return planner.firstMove(1, goal);
}

std::int64_t fourPegWayLength(const DiskPlaces& d, int goal) {
  if (d.disks < 1) return 0;
  Planner planner(d);
  return planner.length(1, goal);
}

}  // namespace hanoi
