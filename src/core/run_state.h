// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>

#include "core/run_pacer.h"

namespace hanoi {

// Whether a solve run is under way, and how it keeps pace with the person
// watching it (its pause, its labels, its passes: its pacer's). A stop ends
// the run at once, in the stop's own handler.
class RunState {
 public:
  // True unless a run is under way (paused or not).
  bool SolverIdle() const { return !running_; }
  bool running() const { return running_; }

  // A run begins; the pacer looks at the clock every `clockCheckEvery` moves.
  void begin(std::int64_t clockCheckEvery) {
    running_ = true;
    pacer_.begin(clockCheckEvery);
  }
  // The run ends (its last move, or a stop): idle again, and no hold.
  void finish() {
    running_ = false;
    pacer_.stop();
  }

  RunPacer& pacer() { return pacer_; }
  const RunPacer& pacer() const { return pacer_; }
  bool paused() const { return pacer_.paused(); }
  // Pauses a run under way, or resumes a paused one; nothing otherwise. True
  // when it did either. now: the run's tick clock.
  bool togglePause(std::int64_t moveCount, std::uint64_t now) {
    if (!running_) return false;
    if (pacer_.paused())
      pacer_.resume(now);
    else
      pacer_.pause(moveCount, now);
    return true;
  }
  // A paused run makes its moves up to `move` (after those already released)
  // and waits again; nothing unless a run is paused. True when it did.
  bool releaseUntil(std::int64_t move) {
    if (!pacer_.paused() || !running_) return false;
    pacer_.releaseUntil(move);
    return true;
  }

 private:
  bool running_ = false;
  RunPacer pacer_;
};

}  // namespace hanoi
