// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "solver/solution_path.h"

#include <array>
#include <memory>

#include "core/move_list.h"
#include "core/reset.h"
#include "solver/solve_run.h"

namespace hanoi {

namespace {

// A screen that shows nothing and keeps the moves it is told of.
class MoveRecorder final : public SolverHost {
 public:
  std::vector<PegMove> moves;

  MoveList& moveList() override { return list_; }
  void setLabel(StatLabel, const std::string&) override {}
  void repaint() override {}
  std::string decimalSeparator() override { return "."; }
  void setRunning(bool) override {}
  void drawFrame(const PuzzleState&, const BoardGeometry&, int, int, int, int) override {}
  void drawDirectMove(int from, int, int to, int) override { moves.push_back({from, to}); }
  bool hearsEachDirectMove() override { return true; }
  void pump() override {}
  std::uint64_t tickCount() override { return 0; }
  void pause(int) override {}

 private:
  MoveList list_;
};

}  // namespace

std::vector<PegMove> solutionMoves(int n, bool fourPegs) {
  if (n < 1 || n > kMaxDisks) return {};
  PuzzleState s;
  placeStartBoard(s, n, fourPegs, kStockBoardWidth, kStockBoardHeight);
  MoveRecorder recorder;
  SolveContext ctx;  // no animation, no pause, no list: every move is told to the host
  playSolution<SolverHost>(s, recorder, ctx);
  return std::move(recorder.moves);
}

const RunPath* solutionPath(int n, bool fourPegs) {
  if (!fourPegs || n < 1 || n > kMaxDisks) return nullptr;
  static std::array<std::unique_ptr<const RunPath>, kMaxDisks + 1> paths;
  auto& path = paths[static_cast<std::size_t>(n)];
  if (!path) path = std::make_unique<const RunPath>(n, 4, solutionMoves(n, true));
  return path.get();
}

}  // namespace hanoi
