#include "core/manual_play.h"

#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/stats_text.h"
#include "core/tower.h"

namespace hanoi {

int pegUnderPointer(int x, const PegLayout& layout, int boardWidth) {
  const int q = layout.spacing(boardWidth);
  const int z = layout.zone();
  int hit = 0;
  for (int i = 1; i <= layout.pegs; ++i) {
    if (i * q - z < x && x < i * q + z) hit = i;
  }
  return hit;
}

void clickBoard(PuzzleState& s, BoardHost& host, const BoardSettings& board, int x) {
  const PegLayout& layout = board.layout();
  const int hit = pegUnderPointer(x, layout, board.width);

  // A selection left on a peg that is no longer in play cannot be moved from:
  // drop it and take this click as a new first click.
  if (s.PegSelected && !layout.inPlay(s.SourcePeg)) s.PegSelected = false;

  if (!s.PegSelected) {
    // Outside every zone the last source is used again (0 or out of play: none).
    if (hit != 0) s.SourcePeg = hit;
    s.PegSelected = layout.inPlay(s.SourcePeg) && s.count(s.SourcePeg) > 0;
    host.repaint();
    return;
  }

  const int target = hit != 0 ? hit : s.TargetPeg;
  if (!layout.inPlay(target)) return;  // no peg to put on: the selection stays pending
  s.TargetPeg = target;
  const int source = s.SourcePeg;

  // A reset or a run may have emptied the source since it was chosen; taking
  // from it is refused like any other illegal move.
  const bool legal = s.count(source) > 0 &&
                     (s.count(target) == 0 || (s.top(source) > s.top(target) && source != target));
  if (legal) {
    moveTopDisk(s, source, target, VacatedSlot::Clear);
    host.moveList().appendMade(s.MoveCount + 1, source, target);
  } else {
    host.moveList().appendRefused(source, target);
  }

  ++s.MoveCount;
  host.setLabel(StatLabel::Steps, stepsText(s.MoveCount));
  host.setLabel(StatLabel::Percent, percentText(s.MoveCount, s.MinMoves, board.decimalSep));
  s.PegSelected = false;
  host.repaint();
}

}  // namespace hanoi
