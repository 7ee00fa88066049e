#pragma once
#include "core/puzzle_state.h"
#include "solver/solve_context.h"
#include "solver/solver_host.h"

namespace hanoi {

// The solve button: starts a run, or stops the active one. In the four-peg mode
// every click goes to d2click4.
void D2Click(PuzzleState& s, SolverHost& host);
void d2click4(PuzzleState& s, SolverHost& host);

// k, the number of top disks a four-peg tower of n (6..36) parks aside first.
int SplitCount(int n);

// One solve run's move generators and playback, bound to its context.
class SolveRun {
 public:
  SolveRun(PuzzleState& s, SolverHost& host, SolveContext& ctx) : s_(s), host_(host), ctx_(ctx) {}

  void MoveTower3(int from, int to, int via, int count);
  void MoveTower4(int a, int b, int c, int d, int n);
  void MoveTowerSmall4(int f, int t, int v, int s, int n);
  void PlayMove(int from, int to);

 private:
  void listLine(int from, int to);
  void updateLabels();
  PuzzleState& s_;
  SolverHost& host_;
  SolveContext& ctx_;
};

}  // namespace hanoi
