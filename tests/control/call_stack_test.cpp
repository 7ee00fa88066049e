// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The calls under way at a move, worked out from the move number, against
// the calls the run's own steps make, followed move by move.
#include "solver/call_stack.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solution_steps.h"
#include "solver/solution_way.h"
#include "support/frame_stewart.h"

namespace hanoi {

void PrintTo(const CallFrame& f, std::ostream* os) {
  *os << "{proc " << static_cast<int>(f.procedure) << ", disks " << f.disks << ", " << f.from << "->" << f.to << " via "
      << f.via << " spare " << f.spare << ", widest " << f.widest << ", split " << f.split << ", stage " << f.stage
      << ", " << f.made << "/" << f.total << ", ends " << f.endsAt << "}";
}

namespace test {
namespace {

// A sink for the run's steps that plays the moves on pegs of its own and
// notes, at every move, the calls under way: each as it began, its stage then,
// its moves so far; once the run is over, each call's moves in all and its
// last move.
class CallRecorder {
 public:
  CallRecorder(int pegs, int disks) : pegs_(static_cast<std::size_t>(pegs) + 1) {
    for (int d = 1; d <= disks; ++d) pegs_[1].push_back(d);
  }

  // No pass is ever due: the whole solution is one step.
  bool callReturned() { return false; }
  bool resumeMove() { return false; }
  bool move(int from, int to) {
    recordMove(from, to);
    return false;
  }
  void recordMove(int from, int to) {
    auto& src = pegs_[static_cast<std::size_t>(from)];
    auto& dst = pegs_[static_cast<std::size_t>(to)];
    ASSERT_FALSE(src.empty());
    ASSERT_TRUE(dst.empty() || dst.back() < src.back()) << "a disk on a narrower one";
    Seen seen;
    seen.move = {from, to};
    seen.disk = src.back();
    dst.push_back(src.back());
    src.pop_back();
    ++moves_;
    for (const std::size_t call : open_) {
      Call& c = calls_[call];
      CallFrame f = c.frame;
      f.stage = c.stage;
      f.made = c.made++;
      seen.frames.push_back({call, f});
      c.last = moves_;
    }
    seen_.push_back(seen);
  }

  void enter(const CallFrame& f) {
    Call c;
    c.frame = f;
    const auto& from = pegs_[static_cast<std::size_t>(f.from)];
    // The widest of the call's tower: the disks-th from the top of its peg.
    if (f.disks >= 1 && static_cast<std::size_t>(f.disks) <= from.size())
      c.frame.widest = from[from.size() - static_cast<std::size_t>(f.disks)];
    open_.push_back(calls_.size());
    calls_.push_back(c);
  }
  void stageTo(int stage) { calls_[open_.back()].stage = stage; }
  void leave() { open_.pop_back(); }

  // What was seen at move m (1-based), with the calls' totals filled in.
  CallStack at(std::uint64_t m) const {
    CallStack st;
    st.move = m;
    st.total = moves_;
    const Seen& seen = seen_[m - 1];
    st.next = seen.move;
    st.disk = seen.disk;
    for (const auto& [call, frame] : seen.frames) {
      CallFrame f = frame;
      f.total = calls_[call].made;
      f.endsAt = calls_[call].last;
      st.frames[static_cast<std::size_t>(st.depth++)] = f;
    }
    return st;
  }
  std::uint64_t moves() const { return moves_; }
  std::vector<PegMove> moveList() const {
    std::vector<PegMove> out;
    for (const Seen& s : seen_) out.push_back(s.move);
    return out;
  }
  bool allClosed() const { return open_.empty(); }

 private:
  struct Call {
    CallFrame frame;
    int stage = 0;
    std::uint64_t made = 0;
    std::uint64_t last = 0;
  };
  struct Seen {
    PegMove move;
    int disk = 0;
    std::vector<std::pair<std::size_t, CallFrame>> frames;
  };
  std::vector<std::vector<int>> pegs_;
  std::vector<Call> calls_;
  std::vector<std::size_t> open_;
  std::vector<Seen> seen_;
  std::uint64_t moves_ = 0;
};

void expectSameStack(const CallStack& worked, const CallStack& seen) {
  ASSERT_EQ(worked.depth, seen.depth);
  EXPECT_EQ(worked.total, seen.total);
  EXPECT_EQ(worked.next, seen.next);
  EXPECT_EQ(worked.disk, seen.disk);
  for (int i = 0; i < seen.depth; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(worked.frames[k], seen.frames[k]) << "frame " << i;
  }
}

// Every move of the run of n disks: the stack worked out from the move number
// is the one the steps had under way.
void checkEveryMove(int pegs, int n) {
  SCOPED_TRACE(std::to_string(pegs) + " pegs, " + std::to_string(n) + " disks");
  SolutionSteps<CallRecorder> run(pegs, n);
  run.begin(pegs, n);
  ASSERT_FALSE(run.step());
  ASSERT_TRUE(run.allClosed());
  // The recorded run is the program's own: the same moves as a real solve run.
  ASSERT_EQ(run.moveList(), solutionMoves(n, pegs == 4));
  ASSERT_EQ(run.moves(), solutionLength(pegs, n));
  for (std::uint64_t m = 1; m <= run.moves(); ++m) {
    SCOPED_TRACE("move " + std::to_string(m));
    expectSameStack(callsAt(pegs, n, m), run.at(m));
    if (::testing::Test::HasFailure()) return;  // one move's report is enough
  }
}

TEST(CallStack, ThreePegsEveryMoveIsTheStepsStack) {
  for (int n = 3; n <= 12; ++n) checkEveryMove(3, n);
}

TEST(CallStack, FourPegsEveryMoveIsTheStepsStack) {
  for (int n = 3; n <= kMaxDisks; ++n) checkEveryMove(4, n);
}

TEST(CallStack, SolutionLengthIsTheMinimum) {
  for (int n = 1; n <= kMaxDisks; ++n) {
    EXPECT_EQ(solutionLength(3, n), static_cast<std::uint64_t>(threePegMoves(n))) << n;
    if (n >= kMinDisks) {
      EXPECT_EQ(solutionLength(4, n), static_cast<std::uint64_t>(frameStewart()[static_cast<std::size_t>(n)])) << n;
    }
  }
}

TEST(CallStack, OutsideTheSolutionThereIsNoCall) {
  EXPECT_EQ(callsAt(3, 5, 0).depth, 0);
  EXPECT_EQ(callsAt(3, 5, 32).depth, 0);
  EXPECT_EQ(callsAt(4, 36, 1794).depth, 0);
  EXPECT_EQ(callsAt(5, 5, 1).depth, 0);
  EXPECT_EQ(callsAt(3, 37, 1).depth, 0);
}

// Where the disk of size s (1 = the narrowest) of the three-peg run of n
// disks from peg 0 to peg 2 lies after t moves: it moves at the t that are
// odd multiples of 2^(s-1), always the same way round, 0 -> 2 -> 1 when n - s
// is even, 0 -> 1 -> 2 otherwise.
int placeOfSize(int n, int s, std::uint64_t t) {
  const std::uint64_t half = std::uint64_t{1} << (s - 1);
  const std::uint64_t moved = (t + half) / (2 * half);
  const std::uint64_t way = (n - s) % 2 == 0 ? 2 : 1;
  return static_cast<int>(moved * way % 3);
}

// Far moves of the 36-disk three-peg run, checked against that closed form:
// the calls under way while move m is made are those of the disks of sizes
// s..36 that the move's block of 2^s - 1 holds, s - 1 the trailing zeros of m.
TEST(CallStack, ThreePegs36DisksFarMovesMatchTheClosedForm) {
  const int n = 36;
  const std::uint64_t last = (std::uint64_t{1} << n) - 1;
  const std::uint64_t half = std::uint64_t{1} << 35;
  for (const std::uint64_t m :
       {std::uint64_t{1}, std::uint64_t{2}, half - 1, half, half + 1, last - 1, last, std::uint64_t{12345678901}}) {
    SCOPED_TRACE("move " + std::to_string(m));
    const CallStack st = callsAt(3, n, m);
    const int moved = std::countr_zero(m) + 1;  // the size of the disk that moves
    ASSERT_EQ(st.depth, n - moved + 1);
    EXPECT_EQ(st.total, last);
    EXPECT_EQ(st.disk, n + 1 - moved);
    EXPECT_EQ(st.next.from, placeOfSize(n, moved, m - 1) + 1);
    EXPECT_EQ(st.next.to, placeOfSize(n, moved, m) + 1);
    for (int i = 0; i < st.depth; ++i) {
      const CallFrame& f = st.frames[static_cast<std::size_t>(i)];
      const int size = n - i;  // the call moves the disks of sizes 1..size
      const std::uint64_t block = std::uint64_t{1} << size;
      const std::uint64_t made = (m - 1) % block;
      const std::uint64_t first = m - made;
      SCOPED_TRACE("frame " + std::to_string(i));
      EXPECT_EQ(f.procedure, Procedure::MoveTower3);
      EXPECT_EQ(f.disks, size);
      EXPECT_EQ(f.widest, n + 1 - size);
      EXPECT_EQ(f.made, made);
      EXPECT_EQ(f.total, block - 1);
      EXPECT_EQ(f.endsAt, first + block - 2);
      EXPECT_EQ(f.stage, made < block / 2 - 1 ? 1 : made == block / 2 - 1 ? 2 : 3);
      // Its widest disk's place before the call's first move and after its last.
      EXPECT_EQ(f.from, placeOfSize(n, size, first - 1) + 1);
      EXPECT_EQ(f.to, placeOfSize(n, size, first + block - 2) + 1);
      EXPECT_EQ(f.via, 6 - f.from - f.to);
    }
  }
}

// The closed form itself, against the real generators' moves.
TEST(CallStack, ClosedFormAgreesWithTheRunOnSmallTowers) {
  for (int n = 1; n <= 10; ++n) {
    const auto moves = solutionMoves(n, false);
    for (std::uint64_t m = 1; m <= moves.size(); ++m) {
      const int moved = std::countr_zero(m) + 1;
      ASSERT_EQ(moves[m - 1].from, placeOfSize(n, moved, m - 1) + 1) << n << " " << m;
      ASSERT_EQ(moves[m - 1].to, placeOfSize(n, moved, m) + 1) << n << " " << m;
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace hanoi
