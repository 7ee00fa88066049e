#include "core/reset.h"

#include <algorithm>

#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/stats_text.h"

namespace hanoi {

void D1Click(PuzzleState& s, BoardHost& host) {
  if (!s.SolverIdle) {
    // A run is active: the reset only asks it to stop.
    s.SolverIdle = true;
    return;
  }
  const bool four = host.fourPegsChosen();
  const PegLayout& layout = layoutFor(four);

  // Only the pegs in play; with three pegs row 4 keeps what it held.
  for (int p = 1; p <= layout.pegs; ++p) s.peg(p).fill(0);

  // The window keeps UpDown1 in range; the clamp only guards the table's capacity.
  const int n = std::clamp(host.diskCountSetting(), kMinDisks, kMaxDisks);
  s.DiskCount = n;
  s.ColorStep = 255 / (n + 2);
  s.DiskWidthStep = layout.w0 / (n + 3);

  auto& start = s.peg(1);
  start[0] = n;
  for (int k = 1; k <= n; ++k) start[static_cast<unsigned>(k)] = k;

  s.MoveCount = 0;
  host.moveList().clear();

  s.MinMoves = minMovesFor(n, four);
  host.setMinStepsText(minStepsText(s.MinMoves, host.decimalSeparator()));
  host.repaint();
}

}  // namespace hanoi
