// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The least number of moves from every position to the goal, by a
// breadth-first search of the tests' own, for checking the hint's ways.
#include <cstddef>
#include <vector>

namespace hanoi::test {

// The peg of each disk, index 0 for disk 1 (the widest).
using Places = std::vector<int>;

// The least number of moves from every position of n disks on `pegs` pegs to
// the tower on the last peg, by a breadth-first search of the test's own. A
// position is a number in base `pegs` whose lowest digit is the narrowest disk's peg - 1.
class WayLengths {
 public:
  WayLengths(int pegs, int n) : pegs_(pegs), n_(n) {
    std::size_t count = 1;
    for (int i = 0; i < n; ++i) count *= static_cast<std::size_t>(pegs);
    lengths_.assign(count, -1);
    std::vector<std::size_t> queue{count - 1};
    lengths_[count - 1] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::size_t at = queue[head];
      for (const std::size_t next : neighbours(at)) {
        if (lengths_[next] >= 0) continue;
        lengths_[next] = lengths_[at] + 1;
        queue.push_back(next);
      }
    }
  }
  int operator()(const Places& places) const { return lengths_[code(places)]; }

 private:
  std::size_t code(const Places& places) const {
    std::size_t c = 0;
    for (const int p : places) c = c * static_cast<std::size_t>(pegs_) + static_cast<std::size_t>(p - 1);
    return c;
  }
  std::vector<std::size_t> neighbours(std::size_t at) const {
    // digit i (from the lowest) is the peg of the i-th narrowest disk
    std::vector<int> digit(static_cast<std::size_t>(n_));
    std::vector<int> topDigit(static_cast<std::size_t>(pegs_), n_);  // n_: empty
    std::vector<std::size_t> power(static_cast<std::size_t>(n_), 1);
    std::size_t rest = at;
    for (int i = 0; i < n_; ++i) {
      if (i > 0)
        power[static_cast<std::size_t>(i)] = power[static_cast<std::size_t>(i - 1)] * static_cast<std::size_t>(pegs_);
      digit[static_cast<std::size_t>(i)] = static_cast<int>(rest % static_cast<std::size_t>(pegs_));
      rest /= static_cast<std::size_t>(pegs_);
    }
    for (int i = n_ - 1; i >= 0; --i) topDigit[static_cast<std::size_t>(digit[static_cast<std::size_t>(i)])] = i;
    std::vector<std::size_t> out;
    for (int a = 0; a < pegs_; ++a) {
      const int i = topDigit[static_cast<std::size_t>(a)];
      if (i == n_) continue;
      for (int b = 0; b < pegs_; ++b) {
        if (b == a || topDigit[static_cast<std::size_t>(b)] < i) continue;  // onto a narrower disk
        out.push_back(at - static_cast<std::size_t>(a) * power[static_cast<std::size_t>(i)] +
                      static_cast<std::size_t>(b) * power[static_cast<std::size_t>(i)]);
      }
    }
    return out;
  }

  int pegs_;
  int n_;
  std::vector<int> lengths_;
};

}  // namespace hanoi::test
