// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <string>

#include "core/constants.h"
#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "core/run_pacer.h"
#include "core/stats_text.h"
#include "core/tower.h"
#include "solver/run_labels.h"
#include "solver/solve_context.h"
#include "solver/solver_host.h"

namespace hanoi {

// The playback of a solve run's moves, the sink of its steps: each
// move's list line, the move itself (PlayMove), its animation or direct
// drawing and delay, the labels, and the run's finish. Host is
// SolverHost or a final class derived from it.
template <class Host>
class Playback {
 public:
  Playback(PuzzleState& s, Host& host, SolveContext& ctx)
      : s_(s),
        host_(host),
        pacer_(s.run.pacer()),
        hostTakesWholeCalls_(host.takesWholeCalls()),
        game_(s.game),
        ctx_(ctx),
        list_(host.moveList()),
        geometry_(s.metrics) {
    pacer_.labelsShown(game_.MoveCount);
  }

  // The sink's calls (see SolutionSteps): a move as the run's settings say
  // (list line, animation or direct drawing, delay, labels); a MoveTower3
  // call's return; the end of a move's delay.
  bool move(int from, int to) {
    listLine(from, to);
    return PlayMove(from, to);
  }
  bool callReturned() { return game_.MoveCount >= pacer_.passAt() && host_.passDue(); }
  bool resumeMove() {
    if (!delayed_) return false;
    delayed_ = false;
    return updateLabels(delayedMove_.from, delayedMove_.to);
  }

  // One move of the run; true when a pass is due after it.
  bool PlayMove(int from, int to);

  // A call's moves are made freely in a fast run when the host takes whole
  // calls and they all end before the pacer's passAt() and labelsAt(): then
  // neither the labels nor a pass can come among them. The table must take
  // the whole tower, as takeMove checks move by move: `from` holds its count
  // disks, and no peg outgrows its slots.
  bool movesFreely(int from, int to, int via, int count) const {
    if (!ctx_.fast() || !hostTakesWholeCalls_ || count < 1 || count > kPegSlots) return false;
    const Game& g = s_.game;
    const std::int64_t last = g.MoveCount + ((std::int64_t{1} << count) - 1);
    if (last >= pacer_.labelsAt() || last >= pacer_.passAt()) return false;
    const int fc = g.count(from), tc = g.count(to), vc = g.count(via);
    return fc >= count && fc < kPegSlots && tc >= 0 && tc + count < kPegSlots && vc >= 0 && vc + count < kPegSlots;
  }
  // One move of such a call: its list line, the move, its direct drawing.
  [[gnu::always_inline]] void freeMove(int from, int to) {
    if (ctx_.ShowList) appendLine(from, to);
    Game& g = s_.game;
    const int fc = g.count(from), tc = g.count(to);
    ++g.MoveCount;
    moveTopDisk(g, from, to, VacatedSlot::Keep);
    host_.drawDirectMove(from, fc, to, tc + 1);
  }
  // A move waits for its delay to pass before it goes on (its labels, then
  // a pass); the run is stepped again after delayMs().
  bool inDelay() const { return delayed_; }
  int delayMs() const { return kDelayUnitMs * ctx_.DelayFactor; }
  // The run's finish: labels, full repaint, idle again.
  void finish();

 protected:
  // The move itself between two different pegs of the table: the step
  // counted and the disk moved. False when no move is made: no run is under
  // way, or the table cannot take it.
  [[gnu::always_inline]] bool takeMove(int from, int to, int& fromCount, int& toCount);
  // A direct move without delay is drawn, if the host hears each direct
  // move, and its labels follow when the pacer says; true when a pass is due.
  template <bool Heard = true>
  [[gnu::always_inline]] bool afterDirectMove(int from, int fromCount, int to, int toCount) {
    if constexpr (Heard) host_.drawDirectMove(from, fromCount, to, toCount + 1);
    return s_.game.MoveCount == s_.run.pacer().labelsAt() && updateLabels(from, to);
  }
  // The labels after move from-to (the pacer hears which move it was); true
  // when the run must wait after it, which a pass begins.
  [[gnu::noinline]] bool updateLabels(int from, int to);

  PuzzleState& s_;
  Host& host_;
  // When the labels are shown, when the run passes and waits: compared
  // with the counter at every move (once before a call made freely), which
  // costs less than a division per move.
  RunPacer& pacer_;
  // The host lets the run make whole calls between two passes.
  const bool hostTakesWholeCalls_;

 private:
  void listLine(int from, int to) {
    if (ctx_.ShowList && !s_.SolverIdle()) appendLine(from, to);
  }
  // The rarer paths stay out of line, so the per-move path of a fast run
  // keeps its registers and needs no stack frame of its own.
  [[gnu::noinline]] void appendLine(int from, int to) { list_.appendMade(game_.MoveCount + 1, from, to); }
  [[gnu::noinline]] void animateMove(int from, int to, int fromCount, int toCount);

  Game& game_;
  SolveContext& ctx_;
  MoveList& list_;
  // The board the moves are played on, fixed when the run starts.
  const BoardGeometry geometry_;
  // A move whose delay has not passed yet.
  bool delayed_ = false;
  PegMove delayedMove_{};
};

// The fast playback of a big three-peg tower: no list, no animation, no
// delay. Heard: the host hears each direct move; otherwise it draws the moves
// from the table when they are about to be seen and hears of none.
template <class Host, bool Heard>
class DirectPlayback : public Playback<Host> {
 public:
  using Playback<Host>::Playback;

  [[gnu::always_inline]] bool move(int from, int to) {
    int fc, tc;
    return this->takeMove(from, to, fc, tc) && this->template afterDirectMove<Heard>(from, fc, to, tc);
  }

  // A move of a call made freely (see movesFreely): no list, and drawn only
  // for a host that hears each direct move.
  [[gnu::always_inline]] void freeMove(int from, int to) {
    Game& g = this->s_.game;
    const int fc = g.count(from), tc = g.count(to);
    ++g.MoveCount;
    moveTopDisk(g, from, to, VacatedSlot::Keep);
    if constexpr (Heard) this->host_.drawDirectMove(from, fc, to, tc + 1);
  }
};

template <class Host>
inline bool Playback<Host>::takeMove(int from, int to, int& fc, int& tc) {
  if (s_.SolverIdle()) return false;
  // The run owns the board while it is active, so these never fail in play;
  // they keep a board changed behind the run's back from breaking the table.
  fc = s_.game.count(from);
  tc = s_.game.count(to);
  if (fc < 1 || fc >= kPegSlots || tc < 0 || tc >= kPegSlots - 1) return false;
  ++s_.game.MoveCount;
  moveTopDisk(s_.game, from, to, VacatedSlot::Keep);
  return true;
}

template <class Host>
bool Playback<Host>::PlayMove(int from, int to) {
  // The steps only ever pass two different pegs of the table.
  if (from < 1 || from > kPegRows || to < 1 || to > kPegRows || from == to) return false;
  int fc, tc;
  if (!takeMove(from, to, fc, tc)) return false;
  if (ctx_.Animate) {
    animateMove(from, to, fc, tc);
    return true;  // an animated move ends with a pass over the messages
  }
  if (ctx_.DelayFactor > 0) {
    host_.drawDirectMove(from, fc, to, tc + 1);
    // Its labels come once the delay has passed, then a pass over the messages.
    delayed_ = true;
    delayedMove_ = {from, to};
    pacer_.passAfterThisMove();
    return true;
  }
  return afterDirectMove(from, fc, to, tc);
}

template <class Host>
void Playback<Host>::animateMove(int from, int to, int fc, int tc) {
  const BoardGeometry& g = geometry_;
  const int dh = static_cast<int>(g.diskHeight());
  const int top = static_cast<int>(g.carryHeight(game_.DiskCount));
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

  updateLabels(from, to);
}

template <class Host>
bool Playback<Host>::updateLabels(int from, int to) {
  pacer_.moveMade({from, to}, game_.MoveCount);
  pacer_.labelsShown(game_.MoveCount);
  showRunLabels(s_, host_, ctx_);
  // A paused run's last released move ends here, shown: it waits after a pass.
  return pacer_.mustWait(game_.MoveCount);
}

template <class Host>
void Playback<Host>::finish() {
  delayed_ = false;
  showRunLabels(s_, host_, ctx_);
  host_.repaint();  // also replaces what the direct playback drew on the screen
  s_.run.finish();
  host_.setRunning(false);
}

}  // namespace hanoi
