// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <memory>

#include "core/constants.h"
#include "core/puzzle_state.h"
#include "solver/playback.h"
#include "solver/solution_steps.h"
#include "solver/solve_context.h"

namespace hanoi {

// How a step of a run ended: at a pass over the window's messages (the next
// step may follow at once), in a move's delay (the next step follows when it
// has passed), or with the solution made (the run's finish is due).
enum class StepEnd : std::uint8_t { Pass, Delay, Done };

// A solve run under way: the event loop steps it, and its owner finishes it
// when a step says it is done or when the user stops it. It holds the run's
// settings, its playback and where it stands.
class SolveRun {
 public:
  explicit SolveRun(const SolveContext& ctx) : ctx_(ctx) {}
  virtual ~SolveRun() = default;
  SolveRun(const SolveRun&) = delete;
  SolveRun& operator=(const SolveRun&) = delete;

  // Makes the moves up to the next pass or delay.
  virtual StepEnd step() = 0;
  // A move waits for its delay to pass; the next step is due after delayMs().
  virtual bool inDelay() const = 0;
  virtual int delayMs() const = 0;
  // Labels, full repaint, idle again.
  virtual void finish() = 0;

  const SolveContext& context() const { return ctx_; }
  SolveContext& context() { return ctx_; }

 protected:
  SolveContext ctx_;
};

// A run whose moves a Kind of playback plays (Playback or DirectPlayback).
template <class Kind>
class SteppedRun final : public SolveRun {
 public:
  template <class Host>
  SteppedRun(PuzzleState& s, Host& host, const SolveContext& ctx) : SolveRun(ctx), s_(s), steps_(s, host, ctx_) {
    steps_.begin(s.metrics.layout().pegs, ctx_.RunDiskCount);
  }
  StepEnd step() override {
    if (!steps_.step()) return StepEnd::Done;
    if (steps_.inDelay()) return StepEnd::Delay;
    s_.run.pacer().passDone(s_.game.MoveCount);
    return StepEnd::Pass;
  }
  bool inDelay() const override { return steps_.inDelay(); }
  int delayMs() const override { return steps_.delayMs(); }
  void finish() override { steps_.finish(); }

 private:
  PuzzleState& s_;
  SolutionSteps<Kind> steps_;
};

// The solution from a freshly reset board, whose tower the run moves: the
// run begins (the solve button becomes "Стоп") and is returned, to be
// stepped. ctx holds the settings read for it. A three-peg run with no list,
// animation or delay plays its moves the direct way.
template <class Host>
std::unique_ptr<SolveRun> beginSolution(PuzzleState& s, Host& host, SolveContext ctx) {
  ctx.RunDiskCount = s.game.DiskCount;
  s.run.begin(host.clockCheckEvery());
  host.setRunning(true);
  ctx.StartTick = host.tickCount();

  // Listing 2^19 - 1 or more lines would swamp the list box.
  if (!s.metrics.FourPegs && ctx.RunDiskCount > kListDiskLimit && ctx.ShowList) {
    ctx.ShowList = false;
    host.moveList().appendTooMany();
  }

  if (s.metrics.layout().pegs == 3 && ctx.fast() && !ctx.ShowList) {
    if (host.hearsEachDirectMove()) return std::make_unique<SteppedRun<DirectPlayback<Host, true>>>(s, host, ctx);
    return std::make_unique<SteppedRun<DirectPlayback<Host, false>>>(s, host, ctx);
  }
  return std::make_unique<SteppedRun<Playback<Host>>>(s, host, ctx);
}

}  // namespace hanoi
