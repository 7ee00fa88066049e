// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/manual_play.h"

#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/stats_text.h"
#include "core/tower.h"

namespace hanoi {

void choosePeg(PuzzleState& s, BoardHost& host, int hit) {
  const auto m = chooseMovePeg(s, host, hit);
  if (!m) return;
  // A reset or a run may have emptied the source since it was chosen; taking
  // from it is refused like any other illegal move.
  if (mayMoveTop(s.game, m->from, m->to)) {
    s.game.history.made(makeLegalMove(s, host, *m));
  } else {
    host.moveList().appendRefused(m->from, m->to);
  }
  countHandStep(s, host);
}

std::optional<PegMove> chooseMovePeg(PuzzleState& s, BoardHost& host, int hit) {
  const PegLayout& layout = s.metrics.layout();
  Selection& sel = s.selection;
  const Game& g = s.game;
  if (!layout.inPlay(hit)) hit = 0;

  // A selection left on a peg that is no longer in play cannot be moved from:
  // drop it and take this press as a new first choice.
  if (sel.PegSelected && !layout.inPlay(sel.SourcePeg)) sel.PegSelected = false;

  if (!sel.PegSelected) {
    // Outside every zone the last source is used again (0 or out of play: none).
    if (hit != 0) sel.SourcePeg = hit;
    sel.PegSelected = layout.inPlay(sel.SourcePeg) && g.count(sel.SourcePeg) > 0;
    host.repaint();
    return std::nullopt;
  }

  const int target = hit != 0 ? hit : sel.TargetPeg;
  if (!layout.inPlay(target)) return std::nullopt;  // no peg to put on: the selection stays pending
  sel.TargetPeg = target;
  return PegMove{sel.SourcePeg, target};
}

HandMove makeLegalMove(PuzzleState& s, BoardHost& host, PegMove m) {
  Game& g = s.game;
  const HandMove made{m, g.MoveCount, host.moveList().size()};
  moveTopDisk(g, m.from, m.to, VacatedSlot::Clear);
  host.moveList().appendMade(g.MoveCount + 1, m.from, m.to);
  return made;
}

void countHandStep(PuzzleState& s, BoardHost& host) { endHandStep(s, host, s.game.MoveCount + 1); }

void endHandStep(PuzzleState& s, BoardHost& host, std::int64_t moveCount) {
  s.game.MoveCount = moveCount;
  showHandSteps(s.game, host);
  s.selection.PegSelected = false;
  host.repaint();
}

void pressTowards(PuzzleState& s, BoardHost& host, PegMove m) {
  Selection& sel = s.selection;
  if (sel.PegSelected && sel.SourcePeg == m.from) {
    choosePeg(s, host, m.to);
    return;
  }
  sel.PegSelected = false;  // another choice goes, with no entry
  choosePeg(s, host, m.from);
}

void showHandSteps(const Game& g, BoardHost& host) {
  const std::string sep = host.decimalSeparator();
  host.setLabel(StatLabel::Steps, stepsText(g.MoveCount));
  host.setLabel(StatLabel::Percent, percentText(g.MoveCount, g.MinMoves, sep));
}

}  // namespace hanoi
