// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Reference move counts for the tests, computed independently of the program.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/constants.h"

namespace hanoi::test {

// Frame-Stewart minimum for four pegs by its recurrence: park k disks with
// four pegs, move the rest with three, bring the k back:
// FS(n) = min over k of 2 FS(k) + 2^(n-k) - 1. Index n = disks.
inline const std::array<std::int64_t, kMaxDisks + 1>& frameStewart() {
  static const auto fs = [] {
    std::array<std::int64_t, kMaxDisks + 1> t{};
    t[1] = 1;
    for (int n = 2; n <= kMaxDisks; ++n) {
      std::int64_t best = std::numeric_limits<std::int64_t>::max();
      for (int k = 1; k < n; ++k)
        best = std::min(best, 2 * t[static_cast<std::size_t>(k)] + ((std::int64_t{1} << (n - k)) - 1));
      t[static_cast<std::size_t>(n)] = best;
    }
    return t;
  }();
  return fs;
}

inline std::int64_t threePegMoves(int n) { return (std::int64_t{1} << n) - 1; }

}  // namespace hanoi::test
