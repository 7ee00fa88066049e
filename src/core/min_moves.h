// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

namespace hanoi {

// MinMoves for n disks: 2^n - 1 with three pegs, the Frame-Stewart number with four.
double minMovesFor(int diskCount, bool fourPegs);

}  // namespace hanoi
