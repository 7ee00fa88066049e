// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "solver/call_stack.h"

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
  // «Ход 1 234 из 262 143», «Позиция вне решения», or for a tower built by
  // hand «Башня собрана на C: 18 шагов, минимум 15»
  std::string head;
  std::string next;  // the next move's disk and pegs, the end, or the way's length
  // «Верно с первого раза: 3 из 4», while the learner answers the moves
  std::string score;
  // «Завершён: 2 диска: A → C через B»: the outermost call the last move
  // ended, until the next move
  std::string ended;
  std::vector<CallLine> calls;
  bool builtByHand = false;  // the head says the tower was built by hand
  friend bool operator==(const CallsText&, const CallsText&) = default;
};

// The solve run of `disks` disks on `pegs` pegs after `made` of its moves.
CallsText callsTextAt(int pegs, int disks, std::uint64_t made);

// The board of a game played by hand: where the run's solution from the reset
// board stands when the board lies on it; otherwise «Позиция вне решения»
// with the number of moves of the shortest way to the goal, where the hint
// knows it (three pegs, four pegs up to kExactFourPegDisks disks). A tower
// at the goal with hand moves since the reset was built by hand: the head
// says so with the steps made and the minimum.
CallsText callsTextOf(const Game& g, bool fourPegs);

// The line of one call under way, in a solution of `disks` disks: its head
// (callHeadText), its stage and its moves made.
std::string callLineText(const CallFrame& f, int disks);
// The call itself: «2 диска: A → C через B», «диск 4: A → B».
std::string callHeadText(const CallFrame& f, int disks);
// The next move as the calls window names it: «Следующий ход: диск 1 с A на B».
std::string nextMoveText(const CallStack& st, int disks);
// «Верно с первого раза: 3 из 4»
std::string scoreText(std::uint64_t firstTry, std::uint64_t answered);

// A count with its noun in the Russian plural form it takes: 1 диск, 2
// диска, 5 дисков, 21 диск. forms: the forms for 1, 2 and 5.
std::string countOf(std::uint64_t n, const char* one, const char* few, const char* many);
std::string diskCountText(std::uint64_t n);  // «1 диск», «2 диска», «5 дисков»
std::string moveCountText(std::uint64_t n);  // «1 ход», «2 хода», «5 ходов»
std::string stepCountText(std::uint64_t n);  // «1 шаг», «2 шага», «5 шагов»
// The disks above a call's widest: «верхний диск», «верхние 2 диска».
std::string upperDisksText(std::uint64_t n);
// «Башня собрана на C: 18 шагов, минимум 15»
std::string builtText(int goalPeg, std::uint64_t steps, std::uint64_t minimum);

// A number with its digits in groups of three, joined by no-break spaces.
std::string groupedNumber(std::uint64_t n);

}  // namespace hanoi
