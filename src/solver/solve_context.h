#pragma once
#include <cstdint>

#include "core/board_host.h"

namespace hanoi {

// The settings and timers of one solve run. The window fills the settings
// when the run starts; the run fills the rest.
struct SolveContext {
  BoardSettings Board;       // layout that plays the moves, board size, separator
  int DiskCountSetting = 0;  // the disk count the run's reset builds
  bool Animate = false;
  int DelayFactor = 0;
  bool ShowList = false;
  int PegSpacing = 0;
  int BaseLine = 0;

  int RunDiskCount = 0;
  // Milliseconds of a 64-bit tick counter: a run of 2^36 - 1 moves can outlast
  // what a 32-bit tick difference measures.
  std::uint64_t StartTick = 0;
  std::uint64_t NowTick = 0;
};

// The settings of a run as the window fixes them when the run starts.
inline SolveContext makeSolveContext(const BoardSettings& board, int diskCount, bool animate, int delayFactor,
                                     bool showList) {
  SolveContext ctx;
  ctx.Board = board;
  ctx.DiskCountSetting = diskCount;
  ctx.Animate = animate;
  ctx.DelayFactor = delayFactor;
  ctx.ShowList = showList;
  ctx.PegSpacing = board.layout().spacing(board.width);
  ctx.BaseLine = board.height - kBaseOffset;
  return ctx;
}

}  // namespace hanoi
