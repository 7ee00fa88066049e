// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace hanoi {

// Where the solve run stands. Idle: no run. Running: a run is making moves.
// Stopping: a stop was asked for; the run makes no further move and unwinds
// to its finish step. A close or another start that arrives while a run is on
// the stack is remembered and carried out once the run's handler has returned.
//
// A run that is making moves can be paused: it then waits, at the first
// message pass after the move under way, until it is resumed, stopped or
// released for one more move (a step). The run asks mustWait() only where it
// looks up from its moves anyway (its message passes, its label updates), so
// a run that is never paused pays nothing for it.
class RunState {
 public:
  enum class Phase : std::uint8_t { Idle, Running, Stopping };

  // True unless a run is making moves: every move and every move routine
  // begun while it holds returns at once.
  bool SolverIdle() const { return phase_ != Phase::Running; }
  // A run's handler is on the stack (running or unwinding).
  bool onStack() const { return phase_ != Phase::Idle; }
  Phase phase() const { return phase_; }

  void begin() {
    phase_ = Phase::Running;
    endPause();
    pausedTicks_ = 0;
  }
  // The one way to ask for a stop; does nothing unless a run is making moves.
  // A stop also ends a pause.
  void requestStop() {
    if (phase_ != Phase::Running) return;
    phase_ = Phase::Stopping;
    endPause();
  }
  // The run's finish step is done.
  void finish() {
    phase_ = Phase::Idle;
    look_ = nullptr;
    endPause();
  }

  bool paused() const { return holdAt_ != kNever; }
  // The run must wait now: it is paused and has made every move released to
  // it. moveCount: the moves made so far.
  bool mustWait(std::int64_t moveCount) const { return moveCount >= holdAt_ && phase_ == Phase::Running; }
  // The move count at which a paused run next waits (the largest count when
  // it is not paused).
  std::int64_t holdAt() const { return holdAt_; }
  // Pauses a run that is making moves, or resumes a paused one; nothing
  // otherwise. True when it did either. now: the run's tick clock, so that
  // the time spent paused is not counted as the run's.
  bool togglePause(std::int64_t moveCount, std::uint64_t now) {
    if (phase_ != Phase::Running) return false;
    if (paused()) {
      pausedTicks_ += now - pausedSince_;
      endPause();
    } else {
      holdAt_ = moveCount;
      pausedSince_ = now;
    }
    return true;
  }
  // Releases one more move of a paused run (after those already released and
  // not yet made). True when it did.
  bool step(std::int64_t moveCount) {
    if (!paused() || phase_ != Phase::Running) return false;
    holdAt_ = std::max(holdAt_, moveCount) + 1;
    if (look_) *look_ = std::min(*look_, holdAt_);
    return true;
  }
  // Milliseconds of the run spent paused up to `now`.
  std::uint64_t pausedTicks(std::uint64_t now) const { return pausedTicks_ + (paused() ? now - pausedSince_ : 0); }

  // The move count at which a fast run next looks up from its moves to show
  // its labels: the next multiple of `every` after moveCount, or the move a
  // step released if that comes first.
  std::int64_t nextLook(std::int64_t moveCount, std::int64_t every) const {
    return std::min((moveCount / every + 1) * every, holdAt_ > moveCount ? holdAt_ : kNever);
  }
  // The run's own copy of that count, which a step brings forward (the run
  // keeps it as its member, so its per-move comparison costs what it did);
  // null when no run is on the stack.
  void attachLook(std::int64_t* look) { look_ = look; }

  void requestClose() {
    requestStop();
    if (onStack()) closeRequested_ = true;
  }
  void requestRestart() {
    if (onStack()) restartRequested_ = true;
  }
  // Reads and clears a request left for when the run's handler has returned.
  bool takeCloseRequest() { return take(closeRequested_); }
  bool takeRestartRequest() { return take(restartRequested_); }
  // A start waits for the run on the stack to return.
  bool restartRequested() const { return restartRequested_; }

 private:
  static bool take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
  void endPause() { holdAt_ = kNever; }

  Phase phase_ = Phase::Idle;
  std::int64_t holdAt_ = kNever;
  std::int64_t* look_ = nullptr;
  std::uint64_t pausedSince_ = 0;
  std::uint64_t pausedTicks_ = 0;
  bool closeRequested_ = false;
  bool restartRequested_ = false;
};

}  // namespace hanoi
