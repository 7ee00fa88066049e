#include "solver/solve_run.h"

#include <algorithm>
#include <cstdint>

#include "core/constants.h"
#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/reset.h"
#include "core/stats_text.h"

namespace hanoi {
namespace {

constexpr const char* kSolveCaption = "Решение";
constexpr const char* kStopCaption = "Стоп";

constexpr bool pegInTable(int p) { return p >= 1 && p <= kPegRows; }

// Step 11 of the four-peg run: A to D.
void solveFourPegs(SolveRun& run, int n) {
  if (n >= kMinDisks && n <= 5) {
    run.MoveTowerSmall4(1, 4, 2, 3, n);
  } else if (n > 5) {
    // The free pegs stand in this order on purpose: a single MoveTower4(1, 4,
    // 2, 3, n) would make as many moves but list them differently.
    const int k = SplitCount(n);
    run.MoveTower4(1, 2, 3, 4, k);
    run.MoveTower3(1, 4, 3, n - k);
    run.MoveTower4(2, 4, 1, 3, k);
  } else if (n >= 1) {
    // Towers this small never come from the disk-count setting; with four pegs
    // the three-peg recursion is already minimal for them.
    run.MoveTower3(1, 4, 2, n);
  }
}

// The solve run shared by both peg counts, from the stop test to the finish.
void runSolve(PuzzleState& s, SolverHost& host, bool fourPegs) {
  if (!s.SolverIdle) {
    // The stop click; the active run further down the stack ends at its next check.
    s.SolverIdle = true;
    host.setSolveCaption(kSolveCaption);
    return;
  }

  SolveContext ctx;
  ctx.Animate = host.animateChecked();
  // Clamped so a stray setting can neither overflow the pause nor make it negative.
  ctx.DelayFactor = std::clamp(host.delaySetting(), kMinDelay, kMaxDelay);
  ctx.PegSpacing = layoutFor(fourPegs).spacing(host.boardWidth());
  ctx.BaseLine = host.boardHeight() - kBaseOffset;
  ctx.FourPegs = fourPegs;

  D1Click(s, host);  // runs in full: SolverIdle is true here
  ctx.RunDiskCount = s.DiskCount;
  host.repaint();
  host.moveList().clear();

  s.SolverIdle = false;
  host.setSolveCaption(kStopCaption);
  ctx.StartTick = host.tickCount();
  ctx.ShowList = host.listChecked();
  s.MoveCount = 0;

  // Listing 2^19 - 1 or more lines would swamp the list box.
  if (!fourPegs && ctx.RunDiskCount > kListDiskLimit && ctx.ShowList) {
    ctx.ShowList = false;
    host.moveList().appendTooMany();
  }

  SolveRun run(s, host, ctx);
  if (fourPegs) {
    solveFourPegs(run, ctx.RunDiskCount);
  } else if (ctx.RunDiskCount >= 1) {
    run.MoveTower3(1, 3, 2, ctx.RunDiskCount);
  }
  run.finish();
}

}  // namespace

void D2Click(PuzzleState& s, SolverHost& host) {
  // First of all, so that in the four-peg mode the stop click goes there too.
  if (host.fourPegsChosen()) {
    d2click4(s, host);
    return;
  }
  runSolve(s, host, false);
}

void d2click4(PuzzleState& s, SolverHost& host) { runSolve(s, host, true); }

int SplitCount(int n) {
  if (n < 6) return 0;
  if (n <= 7) return 3;
  if (n <= 10) return n - 4;
  if (n <= 15) return n - 5;
  if (n <= 21) return n - 6;
  if (n <= 31) return n - 7;
  return n - 8;
}

void SolveRun::MoveTower3(int from, int to, int via, int count) {
  if (s_.SolverIdle) return;
  if (count > 1) {
    MoveTower3(from, via, to, count - 1);
    listLine(from, to);
    PlayMove(from, to);
    MoveTower3(via, to, from, count - 1);
  } else {
    listLine(from, to);
    PlayMove(from, to);
  }
  // No idle check before this: every call under way when a stop comes still
  // lets the window process its messages once more as it returns.
  host_.pump();
}

void SolveRun::MoveTower4(int a, int b, int c, int d, int n) {
  // No idle check of its own: its callees check.
  if (n >= kMinDisks && n <= 5) {
    MoveTowerSmall4(a, b, c, d, n);
    return;
  }
  if (n < kMinDisks) {
    if (n >= 1) MoveTower3(a, b, c, n);
    return;
  }
  const int k = SplitCount(n);
  MoveTower4(a, c, b, d, k);
  MoveTower3(a, b, d, n - k);
  MoveTower4(c, b, d, a, k);
}

void SolveRun::MoveTowerSmall4(int f, int t, int v, int s, int n) {
  if (s_.SolverIdle) return;
  if (n < kMinDisks) {
    // Its own scheme needs three disks; fewer go the three-peg way.
    if (n >= 1) MoveTower3(f, t, v, n);
    return;
  }
  if (n > 4) {
    MoveTowerSmall4(f, v, t, s, n - 2);
  } else {
    MoveTower3(f, v, s, n - 2);
  }
  // The two lowest of the n disks, via s.
  MoveTower3(f, s, t, 1);
  MoveTower3(f, t, s, 1);
  MoveTower3(s, t, f, 1);
  if (n > 4) {
    MoveTowerSmall4(v, t, f, s, n - 2);
  } else {
    MoveTower3(v, t, s, n - 2);
  }
}

void SolveRun::listLine(int from, int to) {
  if (ctx_.ShowList && !s_.SolverIdle) host_.moveList().appendMade(s_.MoveCount + 1, from, to);
}

void SolveRun::PlayMove(int from, int to) {
  if (s_.SolverIdle) return;
  // The run owns the board while it is active, so none of these fails in play;
  // they keep a board changed behind the run's back from breaking the table.
  if (!pegInTable(from) || !pegInTable(to) || from == to) return;
  auto& src = s_.peg(from);
  auto& dst = s_.peg(to);
  const int fc = src[0];
  const int tc = dst[0];
  if (fc < 1 || fc >= kPegSlots || tc < 0 || tc >= kPegSlots - 1) return;

  ++s_.MoveCount;
  const int disk = src[static_cast<unsigned>(fc)];
  dst[static_cast<unsigned>(tc + 1)] = disk;  // the vacated slot of `from` keeps its value
  src[0] = fc - 1;
  dst[0] = tc + 1;

  if (ctx_.Animate) {
    animateMove(from, to, fc, tc);
    return;
  }
  host_.drawDirectMove(s_, ctx_.FourPegs, from, fc, to, tc + 1, disk);
  if (ctx_.DelayFactor > 0) {
    host_.pause(kPauseUnitMs * ctx_.DelayFactor);
    updateLabels();
  } else if (s_.MoveCount % kLabelEveryMoves == 0) {
    updateLabels();
  }
}

void SolveRun::animateMove(int from, int to, int fc, int tc) {
  const int dh = s_.DiskHeight;
  const int lift = 2 * dh + 2;
  const int top = s_.DiskCount * dh + lift;  // above the tallest possible tower
  const int q = ctx_.PegSpacing;
  const int slot = tc + 1;
  const int x0 = from * q;
  const int x1 = to * q;
  const bool four = ctx_.FourPegs;

  // Each phase draws both of its ends, so every corner of the path shows twice.
  for (int h = fc * dh; h <= top; ++h) host_.drawFrame(s_, four, to, slot, x0, h);
  const int dx = x1 >= x0 ? 1 : -1;
  for (int x = x0;; x += dx) {
    host_.drawFrame(s_, four, to, slot, x, top);
    if (x == x1) break;
  }
  for (int h = top; h >= slot * dh; --h) host_.drawFrame(s_, four, to, slot, x1, h);

  updateLabels();
  host_.pump();
}

void SolveRun::updateLabels() {
  host_.setStepsText(stepsText(s_.MoveCount));
  ctx_.NowTick = host_.tickCount();
  // Modular difference read as signed: 64-bit ticks do not wrap in any run's lifetime.
  host_.setSecondsText(secondsText(static_cast<std::int64_t>(ctx_.NowTick - ctx_.StartTick), sep_));
  host_.setPercentText(percentText(s_.MoveCount, s_.MinMoves, sep_));
}

void SolveRun::finish() {
  updateLabels();
  host_.repaint();  // also replaces what the direct playback drew on the screen
  s_.SolverIdle = true;
  host_.setSolveCaption(kSolveCaption);
}

}  // namespace hanoi
