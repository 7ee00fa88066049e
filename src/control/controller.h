// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control/calls_text.h"
#include "control/control_host.h"
#include "core/board_geometry.h"
#include "core/hint.h"
#include "core/manual_play.h"
#include "core/puzzle_state.h"
#include "core/reset.h"
#include "core/take_back.h"
#include "solver/call_stack.h"
#include "solver/solution_way.h"
#include "solver/solve_context.h"
#include "solver/solve_run.h"

namespace hanoi {

// Every user action as one call, with what it does when idle and while a
// solve run is on the stack. The window turns its events into these calls,
// the keyboard too, and the tests make them directly; none of them decides
// what an action does.
//
// A template over its host, like the run: the window's host is a final class
// whose per-move calls are inline; tests use ControlHost.
template <class Host>
class Controller {
 public:
  Controller(PuzzleState& s, Host& host) : s_(s), host_(host) {}

  // The reset button, and the first showing of the window. During a run it
  // only stops the run.
  void reset() {
    if (holdForDeferredStart([this] { reset(); })) return;
    resetPuzzle(s_, host_, s_.metrics.FourPegs, [this] { return host_.diskCountSetting(); });
  }

  // A press of any mouse button on the board at x. A run relies on the board
  // being its own until it has unwound, so presses during one do nothing.
  void pressBoard(int x) {
    if (s_.run.onStack()) return;
    choosePeg(s_, host_, BoardGeometry(s_.metrics).pegAt(x));
  }
  // The keyboard's press on peg 1..4: as a press in that peg's zone; nothing
  // for a peg the layout lacks.
  void pressPeg(int peg) {
    if (s_.run.onStack() || !s_.metrics.layout().inPlay(peg)) return;
    choosePeg(s_, host_, peg);
  }

  // Takes back the last move by hand since the reset (the steps and the list
  // go back to what they were before it), or makes the move taken back last
  // again. Nothing when there is none, or while a run is on the stack.
  void takeBack() {
    if (s_.run.onStack()) return;
    takeBackHandMove(s_, host_);
  }
  void redo() {
    if (s_.run.onStack()) return;
    redoHandMove(s_, host_);
  }

  // The hint: the next move of a way to the solve button's goal, made as
  // presses on pegs. No peg chosen: its peg to take from is chosen, as a
  // first press there. Another peg chosen: that choice goes, with no entry,
  // and the hint's peg is chosen. Its peg chosen: the move is made, as a
  // press on its target. Nothing at the goal or while a run is on the stack.
  void hint();

  // The solve button: stops a run that is making moves; a start while a
  // stopped run unwinds is carried out once that run has returned, with the
  // settings of the moment it was clicked; otherwise a run from the reset board.
  void solveOrStop();

  // A peg-count radio button became the chosen one: a run is stopped and the
  // board reset in the new layout at once.
  void choosePegCount(bool fourPegs) {
    if (holdForDeferredStart([this, fourPegs] { choosePegCount(fourPegs); })) return;
    s_.run.requestStop();
    resetPuzzle(s_, host_, fourPegs, [this] { return host_.diskCountSetting(); });
  }

  // P and the Pause key: pauses a run that is making moves, once the move
  // under way is finished, or resumes a paused one; nothing when no run is
  // making moves (but held for a start that waits, as the other clicks are).
  // The time spent paused is not the run's.
  void togglePause() {
    if (holdForDeferredStart([this] { togglePause(); })) return;
    if (!s_.run.togglePause(s_.game.MoveCount, host_.tickCount())) return;
    // A fast run shows its labels only now and then: a paused one shows where it stands.
    if (s_.run.paused() && runContext_) showRunLabels(s_, host_, *runContext_);
  }
  // N: a paused run makes one more move, shown as after a move with a pause,
  // and waits again; nothing unless a run is paused.
  void advance() {
    if (holdForDeferredStart([this] { advance(); })) return;
    // A run that is not paused has released every move: there is no next one to count.
    if (!s_.run.pacer().paused()) return;
    s_.run.releaseUntil(s_.run.pacer().releasedUpTo(s_.game.MoveCount) + 1);
  }

  // Shift+N: a paused run plays on to the end of the innermost call under
  // way that has more than one move to make, and waits again, as after N;
  // nothing unless a run is paused.
  void advanceToCallEnd() {
    if (holdForDeferredStart([this] { advanceToCallEnd(); })) return;
    if (!runContext_ || !s_.run.pacer().paused()) return;
    const std::int64_t from = s_.run.pacer().releasedUpTo(s_.game.MoveCount);
    const std::uint64_t end =
        callEndAfter(s_.metrics.layout().pegs, runContext_->RunDiskCount, static_cast<std::uint64_t>(from));
    if (end > 0) s_.run.releaseUntil(static_cast<std::int64_t>(end));
  }
  // A line of the calls window chosen (0: the outermost call): a paused run
  // plays on to the end of that call, and waits again; nothing unless a run
  // is paused. Not kept for a deferred start: the line is a call of the run
  // that was stopped, not of the next.
  void chooseCall(std::size_t line) {
    if (!runContext_ || line >= shownCalls_.calls.size()) return;
    s_.run.releaseUntil(static_cast<std::int64_t>(shownCalls_.calls[line].endsAt));
  }

  // An arrow click changed a spin button's position: as the reset button.
  void spinArrow() { reset(); }

  // R: opens the window of the solution's calls («Ход решения»), or closes
  // it; at any time, during a run too, paused or not.
  void toggleCallsWindow() {
    callsWindowOpen_ = !callsWindowOpen_;
    host_.setCallsWindowOpen(callsWindowOpen_);
    shownCalls_ = {};
    showCalls();
  }
  // The calls window was closed by its own close box or Escape.
  void callsWindowClosed() { callsWindowOpen_ = false; }
  bool callsWindowOpen() const { return callsWindowOpen_; }  // for tests
  // Hands the open calls window where the solution stands: during a run at
  // the run's move count, otherwise at the board's position. The window asks
  // for it whenever it shows what an action or a run's moves left behind
  // (never per move); only a change reaches the host.
  void showCalls() {
    if (!callsWindowOpen_) return;
    const bool running = s_.run.onStack() && runContext_;
    // A fast run is followed now and then: nobody reads the calls faster.
    if (running && !s_.run.paused() && !runContext_->Animate && runContext_->DelayFactor == 0) {
      const std::uint64_t now = host_.tickCount();
      if (now - callsShownAt_ < static_cast<std::uint64_t>(kCallsEveryMs)) return;
      callsShownAt_ = now;
    }
    CallsText text = running ? callsTextAt(s_.metrics.layout().pegs, runContext_->RunDiskCount,
                                           static_cast<std::uint64_t>(s_.game.MoveCount))
                             : callsTextOf(s_.game, s_.metrics.FourPegs);
    if (text == shownCalls_) return;
    shownCalls_ = std::move(text);
    host_.showCalls(shownCalls_);
    // A tower built by hand is said once, also when R shows it again.
    if (!shownCalls_.builtByHand)
      builtSaid_.clear();
    else if (shownCalls_.head != builtSaid_)
      host_.announce(builtSaid_ = shownCalls_.head);
  }

  // The user selected an entry of the move list (also during a run: the
  // entries written so far).
  void selectListEntry() { host_.saveMoveList(); }

  // The window is asked to close. True: close now. False: a run is on the
  // stack; it is asked to stop, and the window is closed once it has unwound.
  bool close() {
    if (s_.run.onStack()) {
      s_.run.requestClose();
      return false;
    }
    host_.releaseBitmaps();
    return true;
  }

 private:
  // What a run takes from the settings, read when it is asked for.
  SolveContext readRunSettings() {
    SolveContext ctx;
    ctx.Animate = host_.animateSetting();
    ctx.DelayFactor = std::clamp(host_.delaySetting(), kMinDelay, kMaxDelay);
    ctx.RunDiskCount = host_.diskCountSetting();  // read once: the run really resets
    ctx.ShowList = host_.showListSetting();
    return ctx;
  }
  void solve(SolveContext ctx);

  // A start waiting for the unwinding run would have begun at once and seen
  // the actions that came after it at its first message pass: they are kept
  // for that pass of the run when it begins. True when `action` was kept.
  bool holdForDeferredStart(std::function<void()> action) {
    if (!s_.run.restartRequested()) return false;
    heldForStart_.push_back(std::move(action));
    return true;
  }

  PuzzleState& s_;
  Host& host_;
  SolveContext deferredStart_;
  std::vector<std::function<void()>> heldForStart_;
  SolveContext* runContext_ = nullptr;  // the settings and timers of the run on the stack
  bool callsWindowOpen_ = false;
  CallsText shownCalls_;            // what the calls window was last handed
  std::uint64_t callsShownAt_ = 0;  // when, in a fast run
  std::string builtSaid_;           // the tower built by hand last said
};

template <class Host>
void Controller<Host>::solveOrStop() {
  switch (s_.run.phase()) {
    case RunState::Phase::Running:
      // The run further down the stack ends at its next check.
      s_.run.requestStop();
      host_.setRunning(false);
      return;
    case RunState::Phase::Stopping:
      if (holdForDeferredStart([this] { solveOrStop(); })) return;
      s_.run.requestRestart();
      deferredStart_ = readRunSettings();
      return;
    case RunState::Phase::Idle:
      break;
  }
  SolveContext settings = readRunSettings();
  for (;;) {
    solve(settings);
    if (s_.run.takeCloseRequest()) {
      // The close wins over a start still waiting, and over what came after it.
      s_.run.takeRestartRequest();
      heldForStart_.clear();
      host_.closeWindow();
      return;
    }
    if (!s_.run.takeRestartRequest()) return;
    settings = deferredStart_;
    // Queued before the run begins; nothing passes over the messages until it has.
    if (!heldForStart_.empty()) s_.run.pacer().firstLookPasses();
    for (auto& action : std::exchange(heldForStart_, {})) host_.callAtNextPass(std::move(action));
  }
}

template <class Host>
void Controller<Host>::hint() {
  if (s_.run.onStack()) return;
  const auto m = hintMove(s_.game, s_.metrics.layout().pegs, solutionWay(s_.game.DiskCount, s_.metrics.FourPegs));
  if (m) pressTowards(s_, host_, *m);
}

template <class Host>
void Controller<Host>::solve(SolveContext ctx) {
  // In full: no run is on the stack.
  resetPuzzle(s_, host_, s_.metrics.FourPegs, [&ctx] { return ctx.RunDiskCount; });
  runContext_ = &ctx;
  playSolution(s_, host_, ctx);
  runContext_ = nullptr;
}

extern template class Controller<ControlHost>;

}  // namespace hanoi
