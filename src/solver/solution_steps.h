// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "solver/call_shape.h"
#include "solver/call_stack.h"

namespace hanoi {

// The moves of a solution, in order, made in steps: each step makes moves
// until its sink asks for a pass over the window's messages, and returns.
// Where the run stands between two steps is the stack of the calls under way,
// each with the part it makes next (call_shape.h); what a move does on the
// board and the screen is the sink's business. A Sink has
//   bool move(int from, int to);  one move; true: a pass is due after it
//   bool callReturned();          a MoveTower3 call returned; true: a pass is due
//   bool resumeMove();            a step begins: a move left in its delay ends;
//                                 true: a pass is due after it
// The steps derive from their sink, which they are built as: the per-move
// calls are inline and reach the sink's state through `this` alone, which
// keeps a fast run as fast as a bare recursion.
//
// A sink may also follow the calls (the tests' recorder does) with
//   void enter(const CallFrame& call); a call begins (procedure, disks, pegs, split)
//   void stageTo(int stage);           the innermost call goes on to its stage 1..3
//   void leave();                      the innermost call returns
//
// A sink that follows no calls may also take a whole MoveTower3 call freely:
//   bool movesFreely(int from, int to, int via, int count);
//                          the call's 2^count - 1 moves can be made with no
//                          pass or label among them, and the table takes them
//   void freeMove(int from, int to);  one move of such a call
// Such a call is made as the bare recursion, which has nothing to look at.
template <class Sink>
class SolutionSteps : public Sink {
 public:
  using Sink::Sink;

  // The whole tower of n disks from A to the goal (C with three pegs, D with
  // four) is to be made.
  void begin(int pegs, int n) {
    depth_ = 0;
    if (n >= 1) enter(levelOf(outermostCall(pegs, n)));
  }

  // Makes moves until the sink asks for a pass (true) or the solution is
  // made (false).
  bool step();

 private:
  // A call under way, small enough that the stack of a 36-disk run stays in
  // a few cache lines, and the index of the part it makes next.
  struct Level {
    Procedure procedure = Procedure::MoveTower3;
    std::int8_t disks = 0, from = 0, to = 0, via = 0, spare = 0, widest = 0, split = 0;
    std::int8_t stage = 0;
    std::int8_t next = 0;
  };
  static std::int8_t byte(int v) { return static_cast<std::int8_t>(v); }
  static Level levelOf(const CallFrame& f) {
    return {f.procedure,   byte(f.disks),  byte(f.from),  byte(f.to), byte(f.via),
            byte(f.spare), byte(f.widest), byte(f.split), 0,          0};
  }
  static CallFrame frameOf(const Level& l) {
    CallFrame f = callFrame(l.procedure, l.disks, l.from, l.to, l.via, l.spare, l.widest, l.split);
    f.stage = l.stage;
    return f;
  }

  void enter(const Level& l) {
    stack_[static_cast<std::size_t>(depth_++)] = l;
    if constexpr (kFollowsCalls) Sink::enter(frameOf(l));
  }
  // A MoveTower3 call begins: made freely when the sink can, else entered.
  [[gnu::always_inline]] void tower3(int from, int to, int via, int disks, int widest) {
    if constexpr (kMovesFreely) {
      if (Sink::movesFreely(from, to, via, disks)) return freeTower(from, to, via, disks);
    }
    enter({Procedure::MoveTower3, byte(disks), byte(from), byte(to), byte(via), 0, byte(widest), 0, 0, 0});
  }
  void followStage(Level& l, int stage) {
    if constexpr (kFollowsCalls) {
      if (stage == l.stage) return;
      l.stage = byte(stage);
      Sink::stageTo(stage);
    }
  }
  void followLeave() {
    if constexpr (kFollowsCalls) Sink::leave();
  }

  // A MoveTower3 call made freely. Towers of up to three disks, seven in
  // eight of all calls, are made inline, without calls of their own.
  [[gnu::always_inline]] void freeTower(int from, int to, int via, int count) {
    switch (count) {
      case 1:
        return inlineTower<1>(from, to, via);
      case 2:
        return inlineTower<2>(from, to, via);
      case 3:
        return inlineTower<3>(from, to, via);
      default:
        if (count > 3) freeCall(from, to, via, count);
    }
  }
  template <int N>
  [[gnu::always_inline]] void inlineTower(int from, int to, int via) {
    if constexpr (N > 1) inlineTower<N - 1>(from, via, to);
    Sink::freeMove(from, to);
    if constexpr (N > 1) inlineTower<N - 1>(via, to, from);
  }
  void freeCall(int from, int to, int via, int count) {
    freeTower(from, via, to, count - 1);
    Sink::freeMove(from, to);
    freeTower(via, to, from, count - 1);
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

  std::array<Level, kMaxCallDepth> stack_{};
  int depth_ = 0;
};

template <class Sink>
bool SolutionSteps<Sink>::step() {
  if (Sink::resumeMove()) return true;
  while (depth_ > 0) {
    Level& l = stack_[static_cast<std::size_t>(depth_ - 1)];
    const int index = l.next++;
    if (l.procedure == Procedure::MoveTower3) {
      // The three-peg call, the run's every move, without a frame of its own.
      Tower3Part p;
      if (!tower3Part(index, l.from, l.to, l.via, p)) {
        --depth_;
        followLeave();
        // Every MoveTower3 call lets the window process its messages as it returns.
        if (Sink::callReturned()) return true;
        continue;
      }
      followStage(l, index + 1);
      if (p.ownMove) {
        if (Sink::move(p.from, p.to)) return true;
      } else if (l.disks > 1) {
        tower3(p.from, p.to, p.via, l.disks - 1, l.widest + 1);
      }
      continue;
    }
    CallPart part;
    if (!callPart(frameOf(l), index, part)) {
      --depth_;
      followLeave();
      continue;
    }
    followStage(l, part.stage);
    const CallFrame& c = part.callee;
    if (part.ownMove) {
      if (Sink::move(l.from, l.to)) return true;
    } else if (c.disks >= 1) {
      if (c.procedure == Procedure::MoveTower3)
        tower3(c.from, c.to, c.via, c.disks, c.widest);
      else
        enter(levelOf(c));
    }
  }
  return false;
}

}  // namespace hanoi
