#include "core/manual_play.h"

#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/stats_text.h"

namespace hanoi {

int pegUnderPointer(int x, bool fourPegs, int boardWidth) {
  const PegLayout& layout = layoutFor(fourPegs);
  const int q = layout.spacing(boardWidth);
  const int z = layout.zone();
  int hit = 0;
  for (int i = 1; i <= layout.pegs; ++i) {
    if (i * q - z < x && x < i * q + z) hit = i;
  }
  return hit;
}

void PB1MouseDown(PuzzleState& s, BoardHost& host, int x) {
  const bool four = host.fourPegsChosen();
  const PegLayout& layout = layoutFor(four);
  const int hit = pegUnderPointer(x, four, host.boardWidth());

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
    auto& from = s.peg(source);
    auto& to = s.peg(target);
    const auto fromTop = static_cast<unsigned>(from[0]);
    to[static_cast<unsigned>(to[0] + 1)] = from[fromTop];
    from[fromTop] = 0;
    --from[0];
    ++to[0];
    host.moveList().appendMade(s.MoveCount + 1, source, target);
  } else {
    host.moveList().appendRefused(source, target);
  }

  ++s.MoveCount;
  const std::string sep = host.decimalSeparator();
  host.setStepsText(stepsText(s.MoveCount));
  host.setPercentText(percentText(s.MoveCount, s.MinMoves, sep));
  s.PegSelected = false;
  host.repaint();
}

}  // namespace hanoi
