// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "solver/solution_way.h"

#include <array>
#include <memory>
#include <unordered_map>

#include "core/disk_places.h"
#include "core/min_moves.h"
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
  bool passDue() override { return false; }  // the whole solution in one step
  std::uint64_t tickCount() override { return 0; }

 private:
  MoveList list_;
};

}  // namespace

std::vector<PegMove> solutionMoves(int n, bool fourPegs) {
  if (n < 1 || n > kMaxDisks) return {};
  PuzzleState s;
  placeStartBoard(s, n, fourPegs, kStockBoardWidth, kStockBoardHeight);
  MoveRecorder recorder;
  SolveContext ctx;  // no animation, no delay, no list: every move is told to the host
  const auto run = beginSolution<SolverHost>(s, recorder, ctx);
  while (run->step() != StepEnd::Done) {
  }
  run->finish();
  return std::move(recorder.moves);
}

const RunWay* solutionWay(int n, bool fourPegs) {
  if (!fourPegs || n < 1 || n > kMaxDisks) return nullptr;
  static std::array<std::unique_ptr<const RunWay>, kMaxDisks + 1> ways;
  auto& way = ways[static_cast<std::size_t>(n)];
  if (!way) way = std::make_unique<const RunWay>(n, 4, solutionMoves(n, true));
  return way.get();
}

namespace {

// The three-peg run's way: the widest disk still to place is either on the
// call's `from` (the call has not made its middle move yet) or on its `to`
// (it has, with the 2^(c-1) moves up to it); on `via` it is off the way.
std::optional<std::uint64_t> threePegMovesMade(const DiskPlaces& d) {
  std::uint64_t made = 0;
  int from = 1, to = 3, via = 2;
  for (int disk = 1; disk <= d.disks; ++disk) {
    const int p = d.peg[static_cast<std::size_t>(disk)];
    const int below = d.disks - disk;  // the disks above it, which its call moves too
    if (p == from) {
      std::swap(to, via);
    } else if (p == to) {
      made += std::uint64_t{1} << below;
      std::swap(from, via);
    } else {
      return std::nullopt;
    }
  }
  return made;
}

using PositionIndex = std::unordered_map<PlacesKey, std::uint64_t, PlacesKeyHash>;

// Each position of the four-peg run of n disks with the moves that lead to it.
const PositionIndex& fourPegPositions(int n) {
  static std::array<std::unique_ptr<const PositionIndex>, kMaxDisks + 1> indexes;
  auto& index = indexes[static_cast<std::size_t>(n)];
  if (index) return *index;
  auto made = std::make_unique<PositionIndex>();
  DiskPlaces d;
  d.disks = n;
  for (int k = 1; k <= n; ++k) d.peg[static_cast<std::size_t>(k)] = 1;
  std::uint64_t moves = 0;
  made->emplace(keyOf(d), moves);
  for (const PegMove& m : solutionMoves(n, true)) {
    // The narrowest disk on `from` is the one that moves.
    for (int k = n; k >= 1; --k) {
      if (d.peg[static_cast<std::size_t>(k)] != m.from) continue;
      d.peg[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(m.to);
      break;
    }
    made->emplace(keyOf(d), ++moves);
  }
  index = std::move(made);
  return *index;
}

}  // namespace

std::optional<std::uint64_t> movesOnSolution(const Game& g, bool fourPegs) {
  const int pegs = fourPegs ? 4 : 3;
  const auto places = diskPlacesOf(g, pegs);
  if (!places || places->disks < 1 || places->disks > kMaxDisks) return std::nullopt;
  if (!fourPegs) return threePegMovesMade(*places);
  const PositionIndex& index = fourPegPositions(places->disks);
  const auto it = index.find(keyOf(*places));
  if (it == index.end()) return std::nullopt;
  return it->second;
}

}  // namespace hanoi
