// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

#include "core/constants.h"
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
template <class Sink>
class MoveGenerators : public Sink {
 public:
  using Sink::Sink;

  void MoveTower3(int from, int to, int via, int count);
  void MoveTower4(int a, int b, int c, int d, int n);
  void MoveTowerSmall4(int from, int to, int via, int spare, int n);

 private:
  // MoveTower3 of `count` disks (none below 1). Towers of up to three disks,
  // seven in eight of all calls, are made inline, without calls of their own.
  [[gnu::always_inline]] void tower(int from, int to, int via, int count) {
    switch (count) {
      case 1:
        return smallTower<1>(from, to, via);
      case 2:
        return smallTower<2>(from, to, via);
      case 3:
        return smallTower<3>(from, to, via);
      default:
        if (count > 3) MoveTower3(from, to, via, count);
    }
  }
  template <int N>
  [[gnu::always_inline]] void smallTower(int from, int to, int via) {
    if (this->stopped()) return;
    if constexpr (N > 1) smallTower<N - 1>(from, via, to);
    this->move(from, to);
    if constexpr (N > 1) smallTower<N - 1>(via, to, from);
    this->pump();
  }
};

template <class Sink>
void MoveGenerators<Sink>::MoveTower3(int from, int to, int via, int count) {
  if (this->stopped()) return;
  // The count - 1 disks above go aside and come back on top.
  tower(from, via, to, count - 1);
  this->move(from, to);
  tower(via, to, from, count - 1);
  // No stop check before this: every call under way when a stop comes still
  // lets the window process its messages once more as it returns.
  this->pump();
}

template <class Sink>
void MoveGenerators<Sink>::MoveTower4(int a, int b, int c, int d, int n) {
  // No stop check of its own: its callees check.
  if (n >= kSmallFourPegBase && n <= kSmallFourPegTop) {
    MoveTowerSmall4(a, b, c, d, n);
    return;
  }
  if (n < kSmallFourPegBase) {
    if (n >= 1) MoveTower3(a, b, c, n);
    return;
  }
  const int k = SplitCount(n);
  MoveTower4(a, c, b, d, k);
  MoveTower3(a, b, d, n - k);
  MoveTower4(c, b, d, a, k);
}

template <class Sink>
void MoveGenerators<Sink>::MoveTowerSmall4(int from, int to, int via, int spare, int n) {
  if (this->stopped()) return;
  if (n < kSmallFourPegBase) {
    // Its own scheme needs three disks; fewer go the three-peg way.
    if (n >= 1) MoveTower3(from, to, via, n);
    return;
  }
  if (n > 4) {
    MoveTowerSmall4(from, via, to, spare, n - 2);
  } else {
    MoveTower3(from, via, spare, n - 2);
  }
  // The two lowest of the n disks, by way of the spare peg.
  MoveTower3(from, spare, to, 1);
  MoveTower3(from, to, spare, 1);
  MoveTower3(spare, to, from, 1);
  if (n > 4) {
    MoveTowerSmall4(via, to, from, spare, n - 2);
  } else {
    MoveTower3(via, to, spare, n - 2);
  }
}

}  // namespace hanoi
