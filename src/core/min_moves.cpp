// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/min_moves.h"

#include <array>

namespace hanoi {

double minMovesFor(int diskCount, bool fourPegs) {
  if (!fourPegs) {
    double m = 1.0;
    for (int i = 0; i < diskCount; ++i) m *= 2.0;
    return m - 1.0;
  }
  // Frame-Stewart: the increment doubles at one more than each triangular number.
  constexpr std::array<int, 9> kDoublings{4, 7, 11, 16, 22, 29, 37, 46, 56};
  double m = 5.0;
  double a = 2.0;
  for (int i = 4; i <= diskCount; ++i) {
    for (int d : kDoublings) {
      if (i == d) a *= 2.0;
    }
    m += a;
  }
  return m;
}

}  // namespace hanoi
