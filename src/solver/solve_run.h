#pragma once
#include <string>

#include "core/puzzle_state.h"
#include "solver/solve_context.h"
#include "solver/solver_host.h"

namespace hanoi {

// The solve button: starts a run, or stops the active one. In the four-peg mode
// every click goes to d2click4.
void D2Click(PuzzleState& s, SolverHost& host);
void d2click4(PuzzleState& s, SolverHost& host);

// k, the number of top disks a four-peg tower of n (6..36) parks aside first.
// Outside that range: 0 below 6 (such towers never split), n - 8 above 36.
int SplitCount(int n);

// One solve run's move generators and playback, bound to its context.
class SolveRun {
 public:
  // Reads the host's decimal separator once: the labels are refreshed up to
  // once per move and must not consult the locale each time.
  SolveRun(PuzzleState& s, SolverHost& host, SolveContext& ctx)
      : s_(s), host_(host), ctx_(ctx), sep_(host.decimalSeparator()) {}

  void MoveTower3(int from, int to, int via, int count);
  void MoveTower4(int a, int b, int c, int d, int n);
  void MoveTowerSmall4(int f, int t, int v, int s, int n);
  void PlayMove(int from, int to);

  // The run's last step: labels, full repaint, idle again, caption back.
  void finish();

 private:
  void listLine(int from, int to);
  void updateLabels();
  void animateMove(int from, int to, int fromCount, int toCount);
  PuzzleState& s_;
  SolverHost& host_;
  SolveContext& ctx_;
  std::string sep_;
};

}  // namespace hanoi
