// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "solver/split_count.h"

namespace hanoi {

int SplitCount(int n) {
  if (n < 6) return 0;
  if (n <= 7) return 3;
  if (n <= 10) return n - 4;
  if (n <= 15) return n - 5;
  if (n <= 21) return n - 6;
  if (n <= 31) return n - 7;
  return n - 8;
}

}  // namespace hanoi
