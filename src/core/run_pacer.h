// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/constants.h"
#include "core/peg_move.h"

namespace hanoi {

// How a solve run keeps pace with the person watching it, in one place:
//  - the hold: a paused run is not stepped once it has made every move
//    released to it, until it is resumed, stopped or released further;
//  - the label cadence: the move count at which a fast run next shows its
//    labels;
//  - the passes: the move count at which the run next looks at the clock to
//    see whether it is time to return to the event loop for a pass over the
//    window's messages;
//  - the paused time, which is not the run's;
//  - the last move the run made before it showed its labels (what a released
//    move was, for a screen reader).
// The playback tells it each move it shows and reads two numbers per move,
// or once before a call it makes freely (all of whose moves come before
// both). Nothing here points back into the run.
class RunPacer {
 public:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  // A run begins: no hold, nothing paused, nothing made yet; it looks at the
  // clock every `clockCheckEvery` moves (0: at every MoveTower3 return). Its
  // first look is a pass, so that input that came with the start is taken up
  // after its first move. The playback sets the label cadence (labelsShown).
  void begin(std::int64_t clockCheckEvery) {
    holdAt_ = kNever;
    pausedTicks_ = 0;
    pausedSinceOpen_ = false;
    labelsAt_ = kNever;
    clockCheckEvery_ = clockCheckEvery;
    passAt_ = 0;
    passDue_ = true;
    last_ = {};
    lastAt_ = -1;
    waitedAt_ = -1;
    released_ = false;
  }

  // --- The hold -----------------------------------------------------------
  bool paused() const { return holdAt_ != kNever; }
  // The run must wait now: it is paused and has made every move released to it.
  bool mustWait(std::int64_t moveCount) const { return moveCount >= holdAt_; }
  // For tests: the move count at which a paused run waits (kNever when not paused).
  std::int64_t holdAt() const { return holdAt_; }
  // Pauses after the move under way; now: the run's tick clock.
  void pause(std::int64_t moveCount, std::uint64_t now) {
    holdAt_ = moveCount;
    released_ = false;
    waitedAt_ = moveCount;  // the wait begins here: what a release makes from now on is said
    pausedSince_ = now;
    pausedSinceOpen_ = true;
  }
  void resume(std::uint64_t now) {
    closePausedTime(now);
    holdAt_ = kNever;
  }
  // The last move a paused run may make before it waits: those made, or
  // those already released if more.
  std::int64_t releasedUpTo(std::int64_t moveCount) const { return std::max(holdAt_, moveCount); }
  // A paused run makes its moves up to `move` and waits again: one more move
  // is releaseUntil(releasedUpTo(count) + 1); the end of a call under way is
  // releaseUntil(that call's last move).
  void releaseUntil(std::int64_t move) {
    if (move > holdAt_) released_ = true;
    holdAt_ = std::max(holdAt_, move);
    // Its last released move shows its labels and is followed by a pass.
    labelsAt_ = std::min(labelsAt_, holdAt_);
    passAt_ = std::min(passAt_, holdAt_);
  }
  // The run is stopped or ends: no hold any more. A stop needs no clock: the
  // time paused runs on until the clock is next read (the run's finish, at
  // once), as the run makes no move in between.
  void stop() { holdAt_ = kNever; }
  // Milliseconds of the run spent paused up to `now`.
  std::uint64_t pausedTicks(std::uint64_t now) const {
    return pausedTicks_ + (pausedSinceOpen_ ? now - pausedSince_ : 0);
  }

  // --- The labels ---------------------------------------------------------
  // The move count at which the run next shows its labels: the next multiple
  // of labelEvery, or the last move released to a paused run if that comes
  // first. The playback compares its counter with it at every move, or once
  // before a call it makes freely.
  std::int64_t labelsAt() const { return labelsAt_; }
  void labelsShown(std::int64_t moveCount) {
    labelsAt_ = std::min((moveCount / kLabelEveryMoves + 1) * kLabelEveryMoves, holdAt_ > moveCount ? holdAt_ : kNever);
  }

  // --- The passes -------------------------------------------------------
  // The move count at which the run next looks at the clock.
  std::int64_t passAt() const { return passAt_; }
  // The next look is a pass whatever the clock says (after a move with a delay).
  void passAfterThisMove() {
    passDue_ = true;
    passAt_ = 0;
  }
  // A look at the clock at moveCount: true when a pass is due, because one
  // was asked for, because the run must wait, or because `interval` has
  // passed since the last pass (sinceLast() reads the clock only then).
  template <class Duration, class SinceLast>
  bool passDue(std::int64_t moveCount, Duration interval, SinceLast sinceLast) {
    passAt_ = std::min(moveCount + clockCheckEvery_, holdAt_);
    if (!passDue_ && !mustWait(moveCount) && interval.count() > 0 && sinceLast() < interval) return false;
    passDue_ = false;
    return true;
  }
  // A step of the run ended in a pass at moveCount.
  void passDone(std::int64_t moveCount) { passAt_ = std::min(moveCount + clockCheckEvery_, holdAt_); }

  // --- The last move --------------------------------------------------------
  // The playback's word on the move it made last, at moveCount (told where it
  // stops for its labels anyway).
  void moveMade(PegMove m, std::int64_t moveCount) {
    last_ = m;
    lastAt_ = moveCount;
  }
  // As a run begins to wait: the last move a release let it make since its last wait
  // (N's move, or the last of a call's), once; {} when no release let it
  // make a move.
  PegMove releasedMove(std::int64_t moveCount) {
    const bool made = released_ && waitedAt_ >= 0 && moveCount > waitedAt_ && lastAt_ == moveCount;
    waitedAt_ = moveCount;
    if (made) released_ = false;
    return made ? last_ : PegMove{};
  }

 private:
  void closePausedTime(std::uint64_t now) {
    if (pausedSinceOpen_) pausedTicks_ += now - pausedSince_;
    pausedSinceOpen_ = false;
  }

  std::int64_t holdAt_ = kNever;
  std::int64_t labelsAt_ = kNever;
  std::int64_t passAt_ = 0;
  std::int64_t clockCheckEvery_ = 0;
  bool passDue_ = false;
  bool pausedSinceOpen_ = false;
  std::uint64_t pausedSince_ = 0;
  std::uint64_t pausedTicks_ = 0;
  PegMove last_{};
  std::int64_t lastAt_ = -1;
  std::int64_t waitedAt_ = -1;
  bool released_ = false;  // moves were released since the pause or the last one said
};

}  // namespace hanoi
