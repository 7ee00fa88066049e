// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

#include "core/run_pacer.h"

namespace hanoi {

// Where the solve run stands. Idle: no run. Running: a run is making moves.
// Stopping: a stop was asked for; the run makes no further move and unwinds
// to its finish. A close or another start that arrives while a run is on
// the stack is remembered and carried out once the run's handler has returned.
//
// How a run that is making moves keeps pace with the person watching (its
// pause, its labels, its message passes) is its pacer's.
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
    pacer_.begin();
  }
  // The one way to ask for a stop; does nothing unless a run is making moves.
  // A stop also ends a pause.
  void requestStop() {
    if (phase_ != Phase::Running) return;
    phase_ = Phase::Stopping;
    pacer_.stop();
  }
  // The run's finish is done.
  void finish() {
    phase_ = Phase::Idle;
    pacer_.stop();
  }

  RunPacer& pacer() { return pacer_; }
  const RunPacer& pacer() const { return pacer_; }
  bool paused() const { return pacer_.paused(); }
  // Pauses a run that is making moves, or resumes a paused one; nothing
  // otherwise. True when it did either. now: the run's tick clock.
  bool togglePause(std::int64_t moveCount, std::uint64_t now) {
    if (phase_ != Phase::Running) return false;
    if (pacer_.paused())
      pacer_.resume(now);
    else
      pacer_.pause(moveCount, now);
    return true;
  }
  // A paused run makes its moves up to `move` (after those already released)
  // and waits again; nothing unless a run is paused. True when it did.
  bool releaseUntil(std::int64_t move) {
    if (!pacer_.paused() || phase_ != Phase::Running) return false;
    pacer_.releaseUntil(move);
    return true;
  }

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

  Phase phase_ = Phase::Idle;
  RunPacer pacer_;
  bool closeRequested_ = false;
  bool restartRequested_ = false;
};

}  // namespace hanoi
