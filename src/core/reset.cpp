#include "core/reset.h"

#include <algorithm>

#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/stats_text.h"
#include "core/tower.h"

namespace hanoi {

void placeTower(PuzzleState& s, int pegs, int n) {
  for (int p = 1; p <= pegs; ++p) s.peg(p).fill(0);
  auto& start = s.peg(1);
  start[0] = n;
  for (int k = 1; k <= n; ++k) start[static_cast<unsigned>(k)] = k;
}

void resetPuzzle(PuzzleState& s, BoardHost& host, const BoardSettings& board, const std::function<int()>& diskCount) {
  if (!s.SolverIdle()) {
    s.Run.requestStop();  // a run is making moves: the reset only stops it
    return;
  }
  const PegLayout& layout = board.layout();

  // The window keeps the spin button in range; the clamp only guards the table.
  const int n = std::clamp(diskCount(), kMinDisks, kMaxDisks);
  // Only the pegs in play; with three pegs row 4 keeps what it held.
  placeTower(s, layout.pegs, n);
  s.DiskCount = n;
  s.ColorStep = 255 / (n + 2);
  s.DiskWidthStep = layout.w0 / (n + 3);
  s.DiskHeight = diskHeightFor(n, board.height);

  s.MoveCount = 0;
  host.moveList().clear();

  s.MinMoves = minMovesFor(n, layout.pegs == 4);
  host.setLabel(StatLabel::MinSteps, minStepsText(s.MinMoves, board.decimalSep));
  host.repaint();
}

}  // namespace hanoi
