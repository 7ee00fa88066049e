// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/take_back.h"

#include "core/manual_play.h"
#include "core/move_list.h"
#include "core/tower.h"

namespace hanoi {

bool takeBackHandMove(PuzzleState& s, BoardHost& host) {
  Game& g = s.game;
  const auto last = g.history.takeLast();
  if (!last) return false;
  const PegMove back{last->move.to, last->move.from};
  // Only moves by hand change the board between resets, so the board is the
  // one this move left; the check keeps a table changed otherwise intact.
  if (!mayMoveTop(g, back.from, back.to)) {
    g.history.clear();
    return false;
  }
  moveTopDisk(g, back.from, back.to, VacatedSlot::Clear);
  host.moveList().truncate(last->listBefore);
  endHandStep(s, host, last->stepsBefore);
  return true;
}

bool redoHandMove(PuzzleState& s, BoardHost& host) {
  Game& g = s.game;
  const auto again = g.history.takeRedo();
  if (!again) return false;
  if (!mayMoveTop(g, again->from, again->to)) {
    g.history.clear();
    return false;
  }
  g.history.redone(makeLegalMove(s, host, *again));
  countHandStep(s, host);
  return true;
}

}  // namespace hanoi
