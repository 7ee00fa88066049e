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
//  - the hold: a paused run waits, at its first message pass after the moves
//    released to it, until it is resumed, stopped or released further;
//  - the label cadence: the move count at which a fast run next looks up from
//    its moves to show its labels;
//  - the message passes: the move count at which the run next looks at the
//    clock to see whether a pass over the window's messages is due;
//  - the paused time, which is not the run's;
//  - the last move the run made before it looked up (what a released move
//    was, for a screen reader).
// The playback tells it each move it shows and reads two numbers per move,
// or once before a call it makes freely (all of whose moves come before
// both); the window only does the blocking wait and the pass itself. Nothing here
// points back into the run.
class RunPacer {
 public:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  // A run begins: no hold, nothing paused, nothing made yet. The playback
  // sets the label cadence (labelsShown), the window the passes' (setClockEvery).
  void begin() {
    holdAt_ = kNever;
    pausedTicks_ = 0;
    pausedSinceOpen_ = false;
    labelsAt_ = kNever;
    passAt_ = 0;
    passDue_ = std::exchange(firstLookPasses_, false);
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

  // --- The message passes -------------------------------------------------
  // The move count at which the run next looks at the clock for a pass.
  std::int64_t passAt() const { return passAt_; }
  // The next look processes messages whatever the clock says (after an
  // animated move or a move with a delay).
  void passAfterThisMove() {
    passDue_ = true;
    passAt_ = 0;
  }
  // A look at the clock at moveCount: true when a pass is due, because one
  // was asked for, because the run must wait, or because `interval` has
  // passed since the last pass (sinceLast() reads the clock only then).
  template <class Duration, class SinceLast>
  bool passDue(std::int64_t moveCount, Duration interval, SinceLast sinceLast) {
    passAt_ = std::min(moveCount + clockEvery_, holdAt_);
    if (!passDue_ && !mustWait(moveCount) && interval.count() > 0 && sinceLast() < interval) return false;
    passDue_ = false;
    return true;
  }
  // A pass is over at moveCount.
  void passDone(std::int64_t moveCount) { passAt_ = std::min(moveCount + clockEvery_, holdAt_); }
  // Moves between looks at the clock (0: a look at every move); the first
  // look `moves` after moveCount, or at once when a pass is asked for.
  void setClockEvery(std::int64_t moves, std::int64_t moveCount) {
    clockEvery_ = moves;
    passAt_ = passDue_ ? 0 : moveCount + moves;
  }
  // The next run's first look is a pass: calls that came before it began are
  // held for that pass, which they would have met as its first call ended.
  void firstLookPasses() { firstLookPasses_ = true; }
  // The next call looks at the clock.
  void lookNow() { passAt_ = 0; }

  // --- The last move --------------------------------------------------------
  // The playback's word on the move it made last, at moveCount (told where it
  // looks up anyway: its labels).
  void moveMade(PegMove m, std::int64_t moveCount) {
    last_ = m;
    lastAt_ = moveCount;
  }
  // At a wait: the last move a release let the run make since its last wait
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
  std::int64_t clockEvery_ = 0;
  bool passDue_ = false;
  bool firstLookPasses_ = false;  // kept for the next begin()
  bool pausedSinceOpen_ = false;
  std::uint64_t pausedSince_ = 0;
  std::uint64_t pausedTicks_ = 0;
  PegMove last_{};
  std::int64_t lastAt_ = -1;
  std::int64_t waitedAt_ = -1;
  bool released_ = false;  // moves were released since the pause or the last one said
};

}  // namespace hanoi
