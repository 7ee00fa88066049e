// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "control/calls_text.h"
#include "control/control_host.h"
#include "core/board_geometry.h"
#include "core/hint.h"
#include "core/manual_play.h"
#include "core/puzzle_state.h"
#include "core/reset.h"
#include "core/take_back.h"
#include "solver/call_stack.h"
#include "solver/run_labels.h"
#include "solver/solution_way.h"
#include "solver/solve_context.h"
#include "solver/solve_run.h"

namespace hanoi {

// Every user action as one call, with what it does when idle and during a
// solve run, and the run's steps, which the event loop makes between them.
// The window turns its events into these calls, the keyboard too, and the
// tests make them directly; none of them decides what an action does.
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
    if (stopRun()) return;
    resetPuzzle(s_, host_, s_.metrics.FourPegs, [this] { return host_.diskCountSetting(); });
  }

  // A press of any mouse button on the board at x. A run owns the board, so
  // presses during one do nothing, but for the answers in question mode.
  void pressBoard(int x) {
    const int peg = BoardGeometry(s_.metrics).pegAt(x);
    if (s_.run.running())
      answer(peg);
    else
      choosePeg(s_, host_, peg);
  }
  // The keyboard's press on peg 1..4: as a press in that peg's zone; nothing
  // for a peg the layout lacks.
  void pressPeg(int peg) {
    if (!s_.metrics.layout().inPlay(peg)) return;
    if (s_.run.running())
      answer(peg);
    else
      choosePeg(s_, host_, peg);
  }

  // Takes back the last move by hand since the reset (the steps and the list
  // go back to what they were before it), or makes the move taken back last
  // again. Nothing when there is none, or during a run.
  void takeBack() {
    if (s_.run.running()) return;
    takeBackHandMove(s_, host_);
  }
  void redo() {
    if (s_.run.running()) return;
    redoHandMove(s_, host_);
  }

  // The hint: the next move of a way to the solve button's goal, made as
  // presses on pegs. No peg chosen: its peg to take from is chosen, as a
  // first press there. Another peg chosen: that choice goes, with no entry,
  // and the hint's peg is chosen. Its peg chosen: the move is made, as a
  // press on its target. Nothing at the goal or during a run, but in
  // question mode, where it shows the run's next move the same way.
  void hint() {
    if (s_.run.running()) return hintAnswer();
    const auto m = hintMove(s_.game, s_.metrics.layout().pegs, solutionWay(s_.game.DiskCount, s_.metrics.FourPegs));
    if (m) pressTowards(s_, host_, *m);
  }

  // The solve button: stops a run under way (its finish shows where it
  // stopped); otherwise begins a run from the reset board, whose first step
  // is made before this returns.
  void solveOrStop() {
    if (stopRun()) return;
    beginRun(false);
    stepRun();
  }

  // Q, «Проверь себя»: question mode, where the learner makes each move of
  // the solution and the program answers. With no run, a run begins from
  // the reset board as by the solve button, paused before its first move;
  // a run making moves pauses once the move under way is made; a paused run
  // keeps its pause. Q again leaves question mode, the run still paused. The
  // calls window opens, if it is closed.
  void toggleQuestions() {
    if (!s_.run.running()) {
      beginRun(true);
      questions_ = true;
    } else if (questions_) {
      endQuestions(false);
    } else {
      if (!s_.run.paused()) togglePause();
      questions_ = true;
      endQuestionsIfSolved();
    }
    if (!callsWindowOpen_) toggleCallsWindow();
  }
  bool questions() const { return questions_; }

  // A step of the run under way, as the event loop makes it when the host
  // says it is due: moves up to the next pass or delay, or the finish when
  // the solution is made. Nothing when no run is under way or a paused run
  // has made what was released to it.
  void stepRun() {
    if (!run_ || runWaits()) return;
    switch (run_->step()) {
      case StepEnd::Done:
        endRun();
        return;
      case StepEnd::Delay:
        host_.scheduleStep(run_->delayMs());
        return;
      case StepEnd::Pass:
        endQuestionsIfSolved();
        scheduleStep();
        return;
    }
  }

  // A paused run has shown every move released to it, the last one's delay
  // over, and waits for the user.
  bool runWaits() const { return run_ && !run_->inDelay() && s_.run.pacer().mustWait(s_.game.MoveCount); }

  // A peg-count radio button became the chosen one: a run is stopped and the
  // board reset in the new layout at once; the run's finish then shows the
  // new board.
  void choosePegCount(bool fourPegs) {
    const bool running = s_.run.running();
    if (running) s_.run.finish();
    resetPuzzle(s_, host_, fourPegs, [this] { return host_.diskCountSetting(); });
    if (running) endRun();
  }

  // P and the Pause key: pauses a run under way once the move under way is
  // made, or resumes a paused one, which also leaves question mode; nothing
  // when no run is under way. The time spent paused is not the run's.
  void togglePause() {
    if (!s_.run.togglePause(s_.game.MoveCount, host_.tickCount())) return;
    if (!s_.run.paused() && questions_) endQuestions(false);
    // A fast run shows its labels only now and then: a paused one shows where it stands.
    if (s_.run.paused())
      showRunLabels(s_, host_, run_->context());
    else
      scheduleStep();
  }
  // N: a paused run makes one more move, shown as after a move with a pause,
  // and waits again; nothing unless a run is paused.
  void advance() {
    // A run that is not paused has released every move: there is no next one to count.
    if (!s_.run.paused()) return;
    releaseUnanswered(s_.run.pacer().releasedUpTo(s_.game.MoveCount) + 1);
  }

  // Shift+N: a paused run plays on to the end of the innermost call under
  // way that has more than one move to make, and waits again, as after N;
  // nothing unless a run is paused.
  void advanceToCallEnd() {
    if (!s_.run.paused()) return;
    const std::int64_t from = s_.run.pacer().releasedUpTo(s_.game.MoveCount);
    const std::uint64_t end =
        callEndAfter(s_.metrics.layout().pegs, run_->context().RunDiskCount, static_cast<std::uint64_t>(from));
    if (end > 0) releaseUnanswered(static_cast<std::int64_t>(end));
  }
  // A line of the calls window chosen (0: the outermost call): a paused run
  // plays on to the end of that call, and waits again; nothing unless a run
  // is paused.
  void chooseCall(std::size_t line) {
    if (!run_ || line >= shownCalls_.calls.size()) return;
    releaseUnanswered(static_cast<std::int64_t>(shownCalls_.calls[line].endsAt));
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
  // for it whenever it shows what an action or a run's step left behind
  // (never per move); only a change reaches the host.
  void showCalls() {
    if (!callsWindowOpen_) return;
    // A fast run is followed now and then: nobody reads the calls faster.
    if (run_ && !s_.run.paused() && run_->context().fast()) {
      const std::uint64_t now = host_.tickCount();
      if (now - callsShownAt_ < static_cast<std::uint64_t>(kCallsEveryMs)) return;
      callsShownAt_ = now;
    }
    CallsText text = run_ ? callsTextAt(s_.metrics.layout().pegs, run_->context().RunDiskCount,
                                        static_cast<std::uint64_t>(s_.game.MoveCount))
                          : callsTextOf(s_.game, s_.metrics.FourPegs);
    if (questions_) {
      // The learner is to find the next move: the window keeps it back.
      text.next.clear();
      text.score = scoreText(firstTry_, answered_);
    }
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

  // The window closes: a run under way is stopped, and its finish drawn,
  // before the drawing bitmaps go.
  void close() {
    closing_ = true;
    stopRun();
    host_.releaseBitmaps();
  }

 private:
  // A run begins from the reset board with the settings read now, paused
  // before its first move if asked; its score starts from nothing.
  void beginRun(bool paused) {
    SolveContext ctx;
    ctx.Animate = host_.animateSetting();
    ctx.DelayFactor = std::clamp(host_.delaySetting(), kMinDelay, kMaxDelay);
    ctx.ShowList = host_.showListSetting();
    resetPuzzle(s_, host_, s_.metrics.FourPegs, [this] { return host_.diskCountSetting(); });
    run_ = beginSolution(s_, host_, ctx);
    callsShownAt_ = 0;
    answered_ = firstTry_ = 0;
    wrongTries_ = 0;
    if (paused) togglePause();
  }
  std::uint64_t runLength() const { return solutionLength(s_.metrics.layout().pegs, run_->context().RunDiskCount); }
  // The run waits with a move left to make: in question mode, the learner is asked it.
  bool waitsWithMovesLeft() const { return runWaits() && s_.game.MoveCount < static_cast<std::int64_t>(runLength()); }
  // The calls under way before the run's next move.
  CallStack nextCalls() const {
    return callsAt(s_.metrics.layout().pegs, run_->context().RunDiskCount,
                   static_cast<std::uint64_t>(s_.game.MoveCount) + 1);
  }

  // A press on peg `peg` (0: outside every zone) during a run: in question
  // mode, while the run waits for it, a choice of the learner's move as in
  // play by hand; the move named is the answer.
  void answer(int peg) {
    if (!questions_ || !waitsWithMovesLeft()) return;
    const auto m = chooseMovePeg(s_, host_, peg);
    if (!m) return;
    s_.selection.PegSelected = false;
    host_.repaint();
    const CallStack st = nextCalls();
    if (*m == st.next) {
      ++answered_;
      if (wrongTries_ == 0) ++firstTry_;
      wrongTries_ = 0;
      host_.announce("Верно");
      release(s_.game.MoveCount + 1);
      return;
    }
    // Where the recursion stands first; the move itself from the second try on.
    const std::string help = wrongTries_++ == 0 ? callLineText(st.innermost(), run_->context().RunDiskCount)
                                                : nextMoveText(st, run_->context().RunDiskCount);
    host_.announce("Неверно. " + help);
  }
  // H in question mode: the peg the run's next move takes from is chosen;
  // pressed again, the move is made, as N makes it, and not counted.
  void hintAnswer() {
    if (!questions_ || !waitsWithMovesLeft()) return;
    const PegMove next = nextCalls().next;
    Selection& sel = s_.selection;
    if (sel.PegSelected && sel.SourcePeg == next.from) {
      sel.PegSelected = false;
      sel.TargetPeg = next.to;
      host_.repaint();
      wrongTries_ = 0;
      release(s_.game.MoveCount + 1);
      return;
    }
    sel.PegSelected = true;
    sel.SourcePeg = next.from;
    host_.repaint();
  }
  // The solution is made, by the learner's last answer (or before the
  // questions began): they end, and the run goes on to its finish.
  void endQuestionsIfSolved() {
    if (!questions_ || !runWaits() || waitsWithMovesLeft()) return;
    endQuestions(true);
    togglePause();
  }
  // Question mode ends: its score is said, after «Решение закончено» when
  // the learner's answers made the solution.
  void endQuestions(bool solved) {
    questions_ = false;
    wrongTries_ = 0;
    if (closing_) return;
    const std::string score = scoreText(firstTry_, answered_);
    host_.announce(solved ? "Решение закончено. " + score : score);
  }

  // Stops the run under way, if any, and shows its finish; true when there was one.
  bool stopRun() {
    if (!s_.run.running()) return false;
    endRun();
    return true;
  }
  // The run's finish, and nothing more to step.
  void endRun() {
    if (questions_) endQuestions(false);
    if (run_)
      run_->finish();
    else
      s_.run.finish();
    run_.reset();
    host_.cancelStep();
  }
  // The run goes on at once, unless it waits for its delay to pass (its step
  // is due then already) or it is paused and has made what was released.
  void scheduleStep() {
    if (!run_ || run_->inDelay() || runWaits()) return;
    host_.scheduleStep(0);
  }
  void release(std::int64_t move) {
    if (s_.run.releaseUntil(move)) scheduleStep();
  }
  // N, Shift+N and a chosen line make moves the learner did not answer.
  void releaseUnanswered(std::int64_t move) {
    wrongTries_ = 0;
    release(move);
  }

  PuzzleState& s_;
  Host& host_;
  std::unique_ptr<SolveRun> run_;  // the run under way
  bool callsWindowOpen_ = false;
  CallsText shownCalls_;            // what the calls window was last handed
  std::uint64_t callsShownAt_ = 0;  // when, in a fast run
  std::string builtSaid_;           // the tower built by hand last said
  // Question mode: on or off; the moves answered and those right at the
  // first try in this run; the wrong tries on the move asked now.
  bool questions_ = false;
  std::uint64_t answered_ = 0;
  std::uint64_t firstTry_ = 0;
  int wrongTries_ = 0;
  bool closing_ = false;  // the window is going: nothing more is said
};

extern template class Controller<ControlHost>;

}  // namespace hanoi
