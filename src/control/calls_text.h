// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"

namespace hanoi {

// One line of the calls window: a call of the solution under way.
struct CallLine {
  std::string text;
  std::uint64_t endsAt = 0;  // the move of the solution with which the call ends
  friend bool operator==(const CallLine&, const CallLine&) = default;
};

// What the calls window («Ход решения») shows: where the solution stands and
// the calls under way before its next move, outermost first (the last line
// is the innermost, the call that makes that move).
struct CallsText {
  std::string head;  // «Ход 1 234 из 262 143», or «Позиция вне решения»
  std::string next;  // the next move's disk and pegs, the end, or the way's length
  std::vector<CallLine> calls;
  friend bool operator==(const CallsText&, const CallsText&) = default;
};

// The solve run of `disks` disks on `pegs` pegs after `made` of its moves.
CallsText callsTextAt(int pegs, int disks, std::uint64_t made);

// The board of a game played by hand: where the run's solution from the reset
// board stands when the board lies on it; otherwise «Позиция вне решения»
// with the number of moves of the shortest way to the goal, where the hint
// knows it (three pegs, four pegs up to kExactFourPegDisks disks).
CallsText callsTextOf(const Game& g, bool fourPegs);

// A count with its noun in the Russian plural form it takes: 1 диск, 2
// диска, 5 дисков, 21 диск. forms: the forms for 1, 2 and 5.
std::string countOf(std::uint64_t n, const char* one, const char* few, const char* many);

// A number with its digits in groups of three, joined by no-break spaces.
std::string groupedNumber(std::uint64_t n);

}  // namespace hanoi
