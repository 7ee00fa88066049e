// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

namespace hanoi {

// k, the number of top disks a four-peg tower of n (6..36) parks aside first.
// Outside that range: 0 below 6 (such towers never split), n - 8 above 36.
int SplitCount(int n);

}  // namespace hanoi
