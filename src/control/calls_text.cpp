// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "control/calls_text.h"

#include "core/disk_places.h"
#include "core/four_peg_way.h"
#include "core/peg_layout.h"
#include "core/three_peg_way.h"
#include "solver/call_stack.h"
#include "solver/solution_way.h"

namespace hanoi {

namespace {

// Builds the Russian texts of the calls window from the solver's call frames and the game's state.
// callsTextOf() first looks whether the board lies on the solution: if so, callsTextAt() describes
// that point, unless the tower was finished by hand; if not, the text falls back to the length of
// the shortest way. callsTextAt() composes its lines from callHeadText() and stageText(), and
// counts go through countOf() and groupedNumber(), so plural forms and digit grouping are decided
// in one place. Nothing here keeps state between calls.
constexpr const char* kNoBreakSpace = "\u00A0";

std::string peg(int p) { return std::string(1, pegLetter(p)); }

// A disk as the board's description names it: by its size, 1 the narrowest.
std::string diskName(int tableNumber, int disks) { return "диск " + std::to_string(disks + 1 - tableNumber); }

// Words the stage a call is in; callLineText() asks for it only when the call has more than one
// disk, so `above` is at least 1 there.
std::string stageText(const CallFrame& f, int disks) {
  const int above = f.disks - 1;
  switch (f.procedure) {
    case Procedure::MoveTower3:
      switch (f.stage) {
        case 1:
          return upperDisksText(static_cast<std::uint64_t>(above)) + " на " + peg(f.via);
        case 2:
          // f.widest counts from the widest disk, diskName() from the narrowest: with 5 disks,
          // number 1 becomes диск 5.
          return diskName(f.widest, disks) + " на " + peg(f.to);
        default:
          return diskCountText(static_cast<std::uint64_t>(above)) + " с " + peg(f.via) + " на " + peg(f.to);
      }
    case Procedure::MoveTower4:
    case Procedure::FourPegRun: {
      const auto k = static_cast<std::uint64_t>(f.split);
      switch (f.stage) {
        case 1:
          return "отложить " + diskCountText(k) + " на " + peg(f.via);
        case 2:
          // The split sets k disks aside and leaves the rest to three pegs: with 5 disks and k =
          // 2, stages 1 and 3 name 2 disks and this one names 3.
          return diskCountText(static_cast<std::uint64_t>(f.disks - f.split)) + " на " + peg(f.to) +
                 " тремя прутками через " + peg(f.spare);
        default:
          return "вернуть " + diskCountText(k) + " с " + peg(f.via) + " на " + peg(f.to);
      }
    }
    case Procedure::MoveTowerSmall4:
      switch (f.stage) {
        case 1:
          // The two lowest disks move together in stage 2, so the stages around it count f.disks -
          // 2.
          return upperDisksText(static_cast<std::uint64_t>(f.disks - 2)) + " на " + peg(f.via);
        case 2:
          return "два нижних диска через " + peg(f.spare);
        default:
          return diskCountText(static_cast<std::uint64_t>(f.disks - 2)) + " с " + peg(f.via) + " на " + peg(f.to);
      }
  }
  return {};
}

}  // namespace

std::string callHeadText(const CallFrame& f, int disks) {
  std::string t;
  if (f.procedure == Procedure::FourPegRun) t = "Решение: ";
  // A lone disk is a single move with no helper peg or split to name, so the procedure no longer
  // matters.
  if (f.disks == 1) return t + diskName(f.widest, disks) + ": " + peg(f.from) + " → " + peg(f.to);
  t += diskCountText(static_cast<std::uint64_t>(f.disks)) + ": " + peg(f.from) + " → " + peg(f.to);
  switch (f.procedure) {
    case Procedure::MoveTower3:
      return t + " через " + peg(f.via);
    case Procedure::MoveTower4:
    case Procedure::FourPegRun:
      return t + ", k = " + std::to_string(f.split);
    case Procedure::MoveTowerSmall4:
      return t + ", малая башня";
  }
  return t;
}

std::string callLineText(const CallFrame& f, int disks) {
  std::string t = callHeadText(f, disks);
  // A one-disk call has no stages, so its line goes straight from the head to the moves made.
  if (f.disks > 1) t += " · этап " + std::to_string(f.stage) + ": " + stageText(f, disks);
  return t + " · " + groupedNumber(f.made) + " из " + groupedNumber(f.total);
}

std::string nextMoveText(const CallStack& st, int disks) {
  return "Следующий ход: " + diskName(st.disk, disks) + " с " + peg(st.next.from) + " на " + peg(st.next.to);
}

std::string scoreText(std::uint64_t firstTry, std::uint64_t answered) {
  return "Верно с первого раза: " + groupedNumber(firstTry) + " из " + groupedNumber(answered);
}

std::string countOf(std::uint64_t n, const char* one, const char* few, const char* many) {
  const std::uint64_t tens = n % 100;
  const std::uint64_t units = n % 10;
  const char* noun = many;
  // 11 to 14 take the third form whatever their last digit: 111 leaves 11 and gives дисков, while
  // 21 leaves 21, ends in 1 and gives диск.
  if (tens < 11 || tens > 14) {
    if (units == 1)
      noun = one;
    else if (units >= 2 && units <= 4)
      noun = few;
  }
  return groupedNumber(n) + " " + noun;
}

std::string diskCountText(std::uint64_t n) { return countOf(n, "диск", "диска", "дисков"); }
std::string moveCountText(std::uint64_t n) { return countOf(n, "ход", "хода", "ходов"); }
std::string stepCountText(std::uint64_t n) { return countOf(n, "шаг", "шага", "шагов"); }
// One disk is named without its number; from 2 on the count follows the adjective.
std::string upperDisksText(std::uint64_t n) { return n == 1 ? "верхний диск" : "верхние " + diskCountText(n); }

std::string builtText(int goalPeg, std::uint64_t steps, std::uint64_t minimum) {
  return "Башня собрана на " + peg(goalPeg) + ": " + stepCountText(steps) + ", минимум " + groupedNumber(minimum);
}

std::string groupedNumber(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A space goes in wherever a multiple of three digits remains: for 1234 that is at i = 1, with
    // 3 left. i > 0 keeps 123 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += kNoBreakSpace;
    out += digits[i];
  }
  return out;
}

CallsText callsTextAt(int pegs, int disks, std::uint64_t made) {
  CallsText text;
  const std::uint64_t total = solutionLength(pegs, disks);
  text.head = "Ход " + groupedNumber(made) + " из " + groupedNumber(total);
  if (made >= 1 && made <= total) {
    // The calls the last move ended are those under way at it that end with it.
    const CallStack last = callsAt(pegs, disks, made);
    for (int i = 0; i < last.depth; ++i) {
      const CallFrame& f = last.frames[static_cast<std::size_t>(i)];
      // Frames run from the outermost inwards, so the first match is the outermost call that
      // ended; the break leaves out inner calls ending with the same move.
      if (f.endsAt != made || f.stage == 0) continue;
      text.ended = "Завершён: " + callHeadText(f, disks);
      break;
    }
  }
  // Must come before the lookup of move made + 1, which does not exist once the solution is
  // complete.
  if (made >= total) {
    text.next = "Решение закончено: башня на " + peg(pegs);
    return text;
  }
  const CallStack st = callsAt(pegs, disks, made + 1);
  text.next = nextMoveText(st, disks);
  for (int i = 0; i < st.depth; ++i) {
    const CallFrame& f = st.frames[static_cast<std::size_t>(i)];
    // A MoveTower4 that hands its tower on as it is adds nothing to the
    // MoveTowerSmall4 call below it, which has the same disks and pegs.
    if (f.stage == 0) continue;
    // The end move travels with the text because Controller::chooseCall() lets a paused run play
    // on to it when this line is chosen.
    text.calls.push_back({callLineText(f, disks), f.endsAt});
  }
  return text;
}

CallsText callsTextOf(const Game& g, bool fourPegs) {
  const int pegs = fourPegs ? 4 : 3;
  // An empty result means the board is off the solution; 0 moves made is still a position on it.
  if (const auto made = movesOnSolution(g, fourPegs)) {
    const std::uint64_t total = solutionLength(pegs, g.DiskCount);
    // A run's moves are never hand moves: its finished tower keeps the run's end.
    if (*made == total && g.history.toTakeBack() > 0) {
      CallsText text;
      // g.MoveCount holds the steps really made, which may exceed the solution's length given as
      // the minimum.
      text.head = builtText(pegs, static_cast<std::uint64_t>(g.MoveCount), total);
      text.builtByHand = true;
      return text;
    }
    return callsTextAt(pegs, g.DiskCount, *made);
  }
  CallsText text;
  text.head = "Позиция вне решения";
  const auto places = diskPlacesOf(g, pegs);
  // Without disk places no way can be measured, so the head stands alone. `next` also stays empty
  // for four pegs above kExactFourPegDisks.
  if (!places) return text;
  if (!fourPegs)
    text.next =
        "Кратчайший путь к цели: " + moveCountText(static_cast<std::uint64_t>(threePegWayLength(*places, pegs)));
  else if (places->disks <= kExactFourPegDisks)
    text.next = "Кратчайший путь к цели: " + moveCountText(static_cast<std::uint64_t>(fourPegWayLength(*places, pegs)));
  return text;
}

}  // namespace hanoi
