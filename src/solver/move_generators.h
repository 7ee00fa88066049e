// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

#include <concepts>

#include "core/constants.h"
#include "solver/call_stack.h"
#include "solver/split_count.h"

namespace hanoi {

// The four-peg scheme of MoveTowerSmall4 needs at least this many disks;
// fewer go the three-peg way (not the disk field's minimum, though both are 3).
inline constexpr int kSmallFourPegBase = 3;
// The largest tower the four-peg run makes with MoveTowerSmall4.
inline constexpr int kSmallFourPegTop = 5;

// The moves of a solution, in order, each handed to a sink. The generators
// check before each tower whether the run was stopped, and give the window a
// message pass as each MoveTower3 call returns; what a move does on the
// board and the screen is the sink's business. A Sink has
//   bool stopped();              the run was stopped: generate nothing more
//   void move(int from, int to); one move, from peg to peg
//   void pump();                 one message pass
// The generators derive from their sink, which they are built as: the
// per-move calls are inline and reach the sink's state through `this` alone,
// with no pointer between, which keeps a fast run as fast as a bare recursion.
//
// A sink may also follow the calls (the tests' recorder does) with
//   void enter(const CallFrame& call); a call begins (procedure, disks, pegs, split)
//   void stageTo(int stage);           the innermost call goes on to its stage 1..3
//   void leave();                      the innermost call returns
// The run's own playback has none of them, and its code is the same as if
// these calls were not written.
//
// A sink that follows no calls may also take a whole MoveTower3 call freely:
//   bool movesFreely(int from, int to, int via, int count);
//                          the call's 2^count - 1 moves can be made with no
//                          look up between them: no stop, message pass or
//                          label falls among them, and the table takes them
//   void freeMove(int from, int to);  one move of such a call
// Such a call is made as the bare recursion, without its checks and passes,
// which could do nothing in it.
template <class Sink>
class MoveGenerators : public Sink {
 public:
  using Sink::Sink;

  // The whole tower of n disks from A to the goal: C with three pegs, D with four.
  void MoveWholeTower(int pegs, int n);

  void MoveTower3(int from, int to, int via, int count);
  void MoveTower4(int a, int b, int c, int d, int n);
  void MoveTowerSmall4(int from, int to, int via, int spare, int n);

 private:
  // MoveTower3 of `count` disks (none below 1). Towers of up to three disks,
  // seven in eight of all calls, are made inline, without calls of their own.
  // Free: the tower is part of a call made freely (see movesFreely).
  template <bool Free = false>
  [[gnu::always_inline]] void tower(int from, int to, int via, int count) {
    switch (count) {
      case 1:
        return smallTower<1, Free>(from, to, via);
      case 2:
        return smallTower<2, Free>(from, to, via);
      case 3:
        return smallTower<3, Free>(from, to, via);
      default:
        if (count <= 3) return;
        if constexpr (Free) {
          freeTower(from, to, via, count);
        } else {
          MoveTower3(from, to, via, count);
        }
    }
  }
  template <int N, bool Free>
  [[gnu::always_inline]] void smallTower(int from, int to, int via) {
    if constexpr (Free) {
      if constexpr (N > 1) smallTower<N - 1, true>(from, via, to);
      Sink::freeMove(from, to);
      if constexpr (N > 1) smallTower<N - 1, true>(via, to, from);
    } else {
      if (this->stopped()) return;
      follow(Procedure::MoveTower3, N, from, to, via, 0);
      followStage(1);
      if constexpr (N > 1) smallTower<N - 1, false>(from, via, to);
      followStage(2);
      this->move(from, to);
      followStage(3);
      if constexpr (N > 1) smallTower<N - 1, false>(via, to, from);
      followLeave();
      this->pump();
    }
  }
  // A MoveTower3 call of more than three disks made freely: the bare recursion.
  void freeTower(int from, int to, int via, int count) {
    tower<true>(from, via, to, count - 1);
    Sink::freeMove(from, to);
    tower<true>(via, to, from, count - 1);
  }

  static constexpr bool kFollowsCalls = requires(Sink & s, const CallFrame& f) {
    s.enter(f);
    s.stageTo(1);
    s.leave();
  };
  static constexpr bool kMovesFreely = requires(Sink & s) {
    { s.movesFreely(1, 3, 2, 4) } -> std::same_as<bool>;
    s.freeMove(1, 3);
  };
  static_assert(!(kFollowsCalls && kMovesFreely), "a call made freely is followed by nothing");

  void follow(Procedure p, int disks, int from, int to, int via, int spare, int split = 0) {
    if constexpr (kFollowsCalls) Sink::enter(callFrame(p, disks, from, to, via, spare, 0, split));
  }
  void followStage(int stage) {
    if constexpr (kFollowsCalls) Sink::stageTo(stage);
  }
  void followLeave() {
    if constexpr (kFollowsCalls) Sink::leave();
  }
};

template <class Sink>
void MoveGenerators<Sink>::MoveWholeTower(int pegs, int n) {
  if (n < 1) return;
  if (pegs == 3) {
    MoveTower3(1, 3, 2, n);
  } else if (n >= kSmallFourPegBase && n <= kSmallFourPegTop) {
    MoveTowerSmall4(1, 4, 2, 3, n);
  } else if (n < kSmallFourPegBase) {
    // Towers this small never come from the disk-count setting; with four
    // pegs the three-peg recursion is already minimal for them.
    MoveTower3(1, 4, 2, n);
  } else {
    // The free pegs stand in this order on purpose: a single MoveTower4(1, 4,
    // 2, 3, n) would make as many moves but list them differently.
    const int k = SplitCount(n);
    follow(Procedure::FourPegRun, n, 1, 4, 2, 3, k);
    followStage(1);
    MoveTower4(1, 2, 3, 4, k);
    followStage(2);
    MoveTower3(1, 4, 3, n - k);
    followStage(3);
    MoveTower4(2, 4, 1, 3, k);
    followLeave();
  }
}

template <class Sink>
void MoveGenerators<Sink>::MoveTower3(int from, int to, int via, int count) {
  if (this->stopped()) return;
  if constexpr (kMovesFreely) {
    if (Sink::movesFreely(from, to, via, count)) return tower<true>(from, to, via, count);
  }
  follow(Procedure::MoveTower3, count, from, to, via, 0);
  // The count - 1 disks above go aside and come back on top.
  followStage(1);
  tower(from, via, to, count - 1);
  followStage(2);
  this->move(from, to);
  followStage(3);
  tower(via, to, from, count - 1);
  followLeave();
  // No stop check before this: every call under way when a stop comes still
  // lets the window process its messages once more as it returns.
  this->pump();
}

template <class Sink>
void MoveGenerators<Sink>::MoveTower4(int a, int b, int c, int d, int n) {
  // No stop check of its own: its callees check.
  if (n <= kSmallFourPegTop) {
    // Handed on as it is: stage 0 throughout.
    follow(Procedure::MoveTower4, n, a, b, c, d);
    if (n >= kSmallFourPegBase)
      MoveTowerSmall4(a, b, c, d, n);
    else if (n >= 1)
      MoveTower3(a, b, c, n);
    followLeave();
    return;
  }
  const int k = SplitCount(n);
  follow(Procedure::MoveTower4, n, a, b, c, d, k);
  followStage(1);
  MoveTower4(a, c, b, d, k);
  followStage(2);
  MoveTower3(a, b, d, n - k);
  followStage(3);
  MoveTower4(c, b, d, a, k);
  followLeave();
}

template <class Sink>
void MoveGenerators<Sink>::MoveTowerSmall4(int from, int to, int via, int spare, int n) {
  if (this->stopped()) return;
  follow(Procedure::MoveTowerSmall4, n, from, to, via, spare);
  if (n < kSmallFourPegBase) {
    // Its own scheme needs three disks; fewer go the three-peg way.
    if (n >= 1) MoveTower3(from, to, via, n);
    followLeave();
    return;
  }
  followStage(1);
  if (n > 4) {
    MoveTowerSmall4(from, via, to, spare, n - 2);
  } else {
    MoveTower3(from, via, spare, n - 2);
  }
  // The two lowest of the n disks, by way of the spare peg.
  followStage(2);
  MoveTower3(from, spare, to, 1);
  MoveTower3(from, to, spare, 1);
  MoveTower3(spare, to, from, 1);
  followStage(3);
  if (n > 4) {
    MoveTowerSmall4(via, to, from, spare, n - 2);
  } else {
    MoveTower3(via, to, spare, n - 2);
  }
  followLeave();
}

}  // namespace hanoi
