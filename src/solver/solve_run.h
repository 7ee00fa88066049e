#pragma once
#include <cstdint>
#include <string>

#include "core/constants.h"
#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"
#include "core/stats_text.h"
#include "core/tower.h"
#include "solver/run_labels.h"
#include "solver/solve_context.h"
#include "solver/solver_host.h"
#include "solver/split_count.h"

namespace hanoi {

// One solve run's move generators and playback. Host is SolverHost or a
// final class derived from it.
template <class Host>
class SolveRun {
 public:
  SolveRun(PuzzleState& s, Host& host, SolveContext& ctx)
      : s_(s),
        game_(s.game),
        host_(host),
        ctx_(ctx),
        list_(host.moveList()),
        geometry_(s.metrics),
        nextLabelsAt_(s.run.nextLook(s.game.MoveCount, kLabelEveryMoves)) {
    s.run.attachLook(&nextLabelsAt_);
  }

  // How MoveTower3 plays its moves. Any: as the run's settings say (list
  // line, animation or direct drawing, pause, labels). Direct: the fast run
  // of a big tower, listing nothing, without animation or pause; Unheard: the
  // same for a host that draws the moves from the table and need not hear of
  // each one.
  enum class Play { Any, Direct, Unheard };

  template <Play P = Play::Any>
  void MoveTower3(int from, int to, int via, int count);
  void MoveTower4(int a, int b, int c, int d, int n);
  void MoveTowerSmall4(int from, int to, int via, int spare, int n);
  void PlayMove(int from, int to);

  // The tower of RunDiskCount disks from A to the goal peg: C with three
  // pegs, D with four.
  void moveWholeTower();
  // The run's last step: labels, full repaint, idle again.
  void finish();

 private:
  void listLine(int from, int to) {
    if (ctx_.ShowList && !s_.SolverIdle()) appendLine(from, to);
  }
  // The rarer paths stay out of line, so the per-move path of a fast run
  // keeps its registers and needs no stack frame of its own.
  [[gnu::noinline]] void appendLine(int from, int to) { list_.appendMade(game_.MoveCount + 1, from, to); }
  // The move itself between two different pegs of the table: the step
  // counted and the disk moved. False when no move is made (the run is being
  // stopped).
  [[gnu::always_inline]] bool takeMove(int from, int to, int& fromCount, int& toCount);
  // A direct move without pause: the host draws it, the labels follow every
  // kLabelEveryMoves moves.
  template <bool Heard = true>
  [[gnu::always_inline]] void showDirectMove(int from, int fromCount, int to, int toCount) {
    if constexpr (Heard) host_.drawDirectMove(from, fromCount, to, toCount + 1);
    if (game_.MoveCount == nextLabelsAt_) {
      nextLabelsAt_ = s_.run.nextLook(game_.MoveCount, kLabelEveryMoves);
      updateLabels();
    }
  }
  [[gnu::noinline]] void updateLabels();
  [[gnu::noinline]] void animateMove(int from, int to, int fromCount, int toCount);

  // MoveTower3 of `count` disks (none below 1). Towers of up to three disks,
  // seven in eight of all calls, are made inline, without calls of their own.
  template <Play P>
  [[gnu::always_inline]] void tower(int from, int to, int via, int count) {
    switch (count) {
      case 1:
        return smallTower<P, 1>(from, to, via);
      case 2:
        return smallTower<P, 2>(from, to, via);
      case 3:
        return smallTower<P, 3>(from, to, via);
      default:
        if (count > 3) MoveTower3<P>(from, to, via, count);
    }
  }
  template <Play P, int N>
  [[gnu::always_inline]] void smallTower(int from, int to, int via) {
    if (s_.SolverIdle()) return;
    if constexpr (N > 1) smallTower<P, N - 1>(from, via, to);
    playOne<P>(from, to);
    if constexpr (N > 1) smallTower<P, N - 1>(via, to, from);
    host_.pump();
  }
  // One move of MoveTower3: its list line and its playback.
  template <Play P>
  [[gnu::always_inline]] void playOne(int from, int to) {
    if constexpr (P == Play::Any) {
      listLine(from, to);
      PlayMove(from, to);
    } else {
      int fc, tc;
      if (takeMove(from, to, fc, tc)) showDirectMove<P == Play::Direct>(from, fc, to, tc);
    }
  }

  PuzzleState& s_;
  Game& game_;
  Host& host_;
  SolveContext& ctx_;
  MoveList& list_;
  // The board the moves are played on, fixed when the run starts.
  const BoardGeometry geometry_;
  // The next multiple of kLabelEveryMoves, or the move a step released: a
  // comparison with the counter costs less than a division per move.
  std::int64_t nextLabelsAt_;
};

// The solution from a freshly reset board, whose tower the run moves: the
// run begins (the solve button becomes "Стоп"), the moves are made, and the
// finish step shows the statistics, whether the moves completed or the run
// was stopped. ctx holds the settings fixed at the start.
template <class Host>
void playSolution(PuzzleState& s, Host& host, SolveContext& ctx) {
  ctx.RunDiskCount = s.game.DiskCount;
  s.run.begin();
  host.setRunning(true);
  ctx.StartTick = host.tickCount();

  // Listing 2^19 - 1 or more lines would swamp the list box.
  if (!s.metrics.FourPegs && ctx.RunDiskCount > kListDiskLimit && ctx.ShowList) {
    ctx.ShowList = false;
    host.moveList().appendTooMany();
  }

  SolveRun<Host> run(s, host, ctx);
  run.moveWholeTower();
  run.finish();
}

template <class Host>
void SolveRun<Host>::moveWholeTower() {
  const int n = ctx_.RunDiskCount;
  if (geometry_.layout().pegs == 3) {
    if (n < 1) return;
    if (ctx_.ShowList || ctx_.Animate || ctx_.DelayFactor > 0)
      MoveTower3(1, 3, 2, n);
    else if (host_.hearsEachDirectMove())
      MoveTower3<Play::Direct>(1, 3, 2, n);
    else
      MoveTower3<Play::Unheard>(1, 3, 2, n);
    return;
  }
  if (n >= kMinDisks && n <= 5) {
    MoveTowerSmall4(1, 4, 2, 3, n);
  } else if (n > 5) {
    // The free pegs stand in this order on purpose: a single MoveTower4(1, 4,
    // 2, 3, n) would make as many moves but list them differently.
    const int k = SplitCount(n);
    MoveTower4(1, 2, 3, 4, k);
    MoveTower3(1, 4, 3, n - k);
    MoveTower4(2, 4, 1, 3, k);
  } else if (n >= 1) {
    // Towers this small never come from the disk-count setting; with four pegs
    // the three-peg recursion is already minimal for them.
    MoveTower3(1, 4, 2, n);
  }
}

template <class Host>
template <typename SolveRun<Host>::Play P>
void SolveRun<Host>::MoveTower3(int from, int to, int via, int count) {
  if (s_.SolverIdle()) return;
  // The count - 1 disks above go aside and come back on top.
  tower<P>(from, via, to, count - 1);
  playOne<P>(from, to);
  tower<P>(via, to, from, count - 1);
  // No idle check before this: every call under way when a stop comes still
  // lets the window process its messages once more as it returns.
  host_.pump();
}

template <class Host>
void SolveRun<Host>::MoveTower4(int a, int b, int c, int d, int n) {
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

template <class Host>
void SolveRun<Host>::MoveTowerSmall4(int from, int to, int via, int spare, int n) {
  if (s_.SolverIdle()) return;
  if (n < kMinDisks) {
    // Its own scheme needs three disks; fewer go the three-peg way.
    if (n >= 1) MoveTower3(from, to, via, n);
    return;
  }
  if (n > 4) {
    MoveTowerSmall4(from, via, to, spare, n - 2);
  } else {
    MoveTower3(from, via, spare, n - 2);
  }
  // The two lowest of the n disks, by way of the spare peg.
  MoveTower3(from, spare, to, 1);
  MoveTower3(from, to, spare, 1);
  MoveTower3(spare, to, from, 1);
  if (n > 4) {
    MoveTowerSmall4(via, to, from, spare, n - 2);
  } else {
    MoveTower3(via, to, spare, n - 2);
  }
}

template <class Host>
inline bool SolveRun<Host>::takeMove(int from, int to, int& fc, int& tc) {
  if (s_.SolverIdle()) return false;
  // The run owns the board while it is active, so these never fail in play;
  // they keep a board changed behind the run's back from breaking the table.
  fc = game_.count(from);
  tc = game_.count(to);
  if (fc < 1 || fc >= kPegSlots || tc < 0 || tc >= kPegSlots - 1) return false;
  ++game_.MoveCount;
  moveTopDisk(game_, from, to, VacatedSlot::Keep);
  return true;
}

template <class Host>
void SolveRun<Host>::PlayMove(int from, int to) {
  // The generators only ever pass two different pegs of the table.
  if (from < 1 || from > kPegRows || to < 1 || to > kPegRows || from == to) return;
  int fc, tc;
  if (!takeMove(from, to, fc, tc)) return;
  if (ctx_.Animate) {
    animateMove(from, to, fc, tc);
  } else if (ctx_.DelayFactor > 0) {
    host_.drawDirectMove(from, fc, to, tc + 1);
    host_.pause(kPauseUnitMs * ctx_.DelayFactor);
    updateLabels();
  } else {
    showDirectMove(from, fc, to, tc);
  }
}

template <class Host>
void SolveRun<Host>::animateMove(int from, int to, int fc, int tc) {
  const BoardGeometry& g = geometry_;
  const int dh = static_cast<int>(g.diskHeight());
  const int lift = 2 * dh + 2;
  const int top = game_.DiskCount * dh + lift;  // above the tallest possible tower
  const int slot = tc + 1;
  const int x0 = static_cast<int>(g.pegCentre(from));
  const int x1 = static_cast<int>(g.pegCentre(to));

  // Each phase draws both of its ends, so every corner of the path shows twice.
  for (int h = fc * dh; h <= top; ++h) host_.drawFrame(s_, g, to, slot, x0, h);
  const int dx = x1 >= x0 ? 1 : -1;
  for (int x = x0;; x += dx) {
    host_.drawFrame(s_, g, to, slot, x, top);
    if (x == x1) break;
  }
  for (int h = top; h >= slot * dh; --h) host_.drawFrame(s_, g, to, slot, x1, h);

  updateLabels();
  host_.pump();
}

template <class Host>
void SolveRun<Host>::updateLabels() {
  showRunLabels(s_, host_, ctx_);
  // A paused run's released move ends here, shown: it waits in a message pass.
  if (s_.run.mustWait(game_.MoveCount)) host_.pump();
}

template <class Host>
void SolveRun<Host>::finish() {
  updateLabels();
  host_.repaint();  // also replaces what the direct playback drew on the screen
  s_.run.finish();
  host_.setRunning(false);
}

}  // namespace hanoi
