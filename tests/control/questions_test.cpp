// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Question mode («Проверь себя»): the learner makes each move of the
// solution, and the program answers with where the recursion stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/call_stack.h"
#include "support/recording_host.h"
#include "support/run_stops.h"

namespace hanoi::test {
namespace {

using Texts = std::vector<std::string>;

// The run's next move, from the recursion worked out on its own.
PegMove nextMove(const Puzzle& p) {
  return callsAt(p.s.metrics.layout().pegs, p.s.game.DiskCount, static_cast<std::uint64_t>(p.s.game.MoveCount) + 1)
      .next;
}

// A move from a peg with disks that is not the run's next one.
PegMove wrongMove(const Puzzle& p) {
  const int pegs = p.s.metrics.layout().pegs;
  for (int from = 1; from <= pegs; ++from)
    for (int to = 1; to <= pegs; ++to)
      if (from != to && p.s.game.count(from) > 0 && !(PegMove{from, to} == nextMove(p))) return {from, to};
  return {};
}

std::string score(const Puzzle& p) {
  const_cast<Puzzle&>(p).ctl.showCalls();
  return p.host.calls.score;
}

// An answer by the keys of the two pegs, and the run's steps after it.
void answerByKeys(Puzzle& p, PegMove m) {
  p.ctl.pressPeg(m.from);
  p.ctl.pressPeg(m.to);
  p.runDueSteps();
}

TEST(Questions, QFromIdleBeginsARunPausedBeforeItsFirstMove) {
  Puzzle p;
  p.setup(4, false, /*list=*/true);
  p.pressCentre(1);  // a choice by hand before: the run begins from the reset board
  p.ctl.toggleQuestions();
  EXPECT_TRUE(p.s.run.running());
  EXPECT_TRUE(p.s.run.paused());
  EXPECT_TRUE(p.ctl.questions());
  EXPECT_TRUE(p.ctl.runWaits());
  EXPECT_FALSE(p.host.stepDue);
  EXPECT_EQ(p.s.game.MoveCount, 0);
  EXPECT_EQ(p.host.caption, "Стоп");
  EXPECT_EQ(p.host.steps, "0");
  EXPECT_TRUE(p.host.callsWindowOpen);
  p.ctl.showCalls();
  EXPECT_EQ(p.host.calls.head, "Ход 0 из 15");
  EXPECT_EQ(p.host.calls.next, "");  // the move to find is not shown
  EXPECT_EQ(p.host.calls.score, "Верно с первого раза: 0 из 0");
  EXPECT_FALSE(p.host.calls.calls.empty());
}

TEST(Questions, RightAndWrongAnswersByKeysAndClicks) {
  Puzzle p;
  p.setup(4, false, /*list=*/true);
  p.ctl.toggleQuestions();
  // Move 1 is A to B: the first press shows its choice, the second answers.
  p.ctl.pressPeg(1);
  EXPECT_TRUE(p.s.selection.PegSelected);
  EXPECT_EQ(p.s.selection.SourcePeg, 1);
  p.ctl.pressPeg(2);
  EXPECT_FALSE(p.s.selection.PegSelected);
  ASSERT_FALSE(p.host.announced.empty());
  EXPECT_EQ(p.host.announced.back(), "Верно");
  p.runDueSteps();
  EXPECT_EQ(p.s.game.MoveCount, 1);
  EXPECT_EQ(p.listTexts(), Texts{"1\tA до B"});
  EXPECT_TRUE(p.ctl.runWaits());
  EXPECT_EQ(score(p), "Верно с первого раза: 1 из 1");

  // Move 2 is A to C. B to C is a legal move, but not this one: nothing
  // moves, and the answer is where the recursion stands.
  const auto table = p.s.game.PegTable;
  p.ctl.pressPeg(2);
  p.ctl.pressPeg(3);
  EXPECT_EQ(p.host.announced.back(), "Неверно. 2 диска: A → C через B · этап 2: диск 2 на C · 1 из 3");
  EXPECT_FALSE(p.host.stepDue);
  EXPECT_EQ(p.s.game.PegTable, table);
  EXPECT_EQ(p.s.game.MoveCount, 1);
  EXPECT_EQ(p.listTexts().size(), 1u);
  EXPECT_EQ(p.host.steps, "1");  // no step counted: the labels stay
  // A to B puts a wider disk on a narrower one; the second wrong try is told the move.
  p.ctl.pressPeg(1);
  p.ctl.pressPeg(2);
  EXPECT_EQ(p.host.announced.back(), "Неверно. Следующий ход: диск 2 с A на C");
  EXPECT_EQ(p.s.game.PegTable, table);
  // Then right, by clicks on the board.
  p.pressCentre(1);
  p.pressCentre(3);
  EXPECT_EQ(p.host.announced.back(), "Верно");
  p.runDueSteps();
  EXPECT_EQ(p.s.game.MoveCount, 2);
  EXPECT_EQ(p.listTexts(), (Texts{"1\tA до B", "2\tA до C"}));
  EXPECT_EQ(score(p), "Верно с первого раза: 1 из 2");
  // A press outside every zone reuses the peg chosen last in that role, as
  // by hand: move 3 is B to C, and C was the target last.
  p.pressCentre(2);
  p.ctl.pressBoard(5);
  EXPECT_EQ(p.host.announced.back(), "Верно");
  p.runDueSteps();
  EXPECT_EQ(p.listTexts().back(), "3\tB до C");
  EXPECT_EQ(score(p), "Верно с первого раза: 2 из 3");
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

TEST(Questions, MovesMadeByHNAndShiftNAreNotCounted) {
  Puzzle p;
  p.setup(5, false, /*list=*/true);
  p.ctl.toggleQuestions();
  // H chooses the peg to take from; pressed again, it makes the move.
  const PegMove first = nextMove(p);
  p.ctl.hint();
  EXPECT_TRUE(p.s.selection.PegSelected);
  EXPECT_EQ(p.s.selection.SourcePeg, first.from);
  EXPECT_EQ(p.s.game.MoveCount, 0);
  p.ctl.hint();
  p.runDueSteps();
  EXPECT_EQ(p.s.game.MoveCount, 1);
  EXPECT_FALSE(p.s.selection.PegSelected);
  p.ctl.advance();
  p.runDueSteps();
  EXPECT_EQ(p.s.game.MoveCount, 2);
  const auto callEnd = static_cast<std::int64_t>(callEndAfter(3, 5, 2));
  ASSERT_GT(callEnd, 3);
  p.ctl.advanceToCallEnd();
  p.runDueSteps();
  EXPECT_EQ(p.s.game.MoveCount, callEnd);
  EXPECT_EQ(score(p), "Верно с первого раза: 0 из 0");
  // A wrong try, then the move by H: neither counts; the next move is asked
  // afresh, and right at once it counts as a first try.
  const PegMove wrong = wrongMove(p);
  p.ctl.pressPeg(wrong.from);
  p.ctl.pressPeg(wrong.to);
  ASSERT_FALSE(p.host.announced.empty());
  EXPECT_EQ(p.host.announced.back().rfind("Неверно. ", 0), 0u);
  p.ctl.hint();
  p.ctl.hint();
  p.runDueSteps();
  EXPECT_EQ(p.s.game.MoveCount, callEnd + 1);
  answerByKeys(p, nextMove(p));
  EXPECT_EQ(p.s.game.MoveCount, callEnd + 2);
  EXPECT_EQ(score(p), "Верно с первого раза: 1 из 1");
  EXPECT_EQ(p.listTexts().size(), static_cast<std::size_t>(callEnd + 2));
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

// Q during a run making moves pauses it after the move under way; Q on a
// paused run turns the mode on and off, the run staying paused; the score
// is said as the mode ends.
TEST(Questions, QWhileRunningAndWhilePaused) {
  Puzzle p;
  p.setup(6, false, /*list=*/true, /*delay=*/1);
  auto& h = p.host;
  std::int64_t at = -1;
  h.atMove(3, [&] {
    p.ctl.toggleQuestions();
    at = p.s.game.MoveCount;
    EXPECT_TRUE(p.s.run.paused());
    EXPECT_TRUE(p.ctl.questions());
  });
  h.whileWaiting = {[&] {
                      EXPECT_EQ(p.s.game.MoveCount, at);
                      answerByKeys(p, nextMove(p));
                    },
                    [&] {
                      EXPECT_EQ(p.s.game.MoveCount, at + 1);
                      p.ctl.toggleQuestions();  // off: still paused
                      EXPECT_FALSE(p.ctl.questions());
                      EXPECT_TRUE(p.s.run.paused());
                      EXPECT_EQ(h.announced.back(), "Верно с первого раза: 1 из 1");
                      // Outside question mode the board is the run's again.
                      p.ctl.pressPeg(1);
                      EXPECT_FALSE(p.s.selection.PegSelected);
                      p.ctl.toggleQuestions();  // on again, the same score
                      EXPECT_TRUE(p.ctl.questions());
                      EXPECT_EQ(score(p), "Верно с первого раза: 1 из 1");
                      p.ctl.solveOrStop();
                    }};
  p.solve();
  EXPECT_EQ(h.faults, 0) << h.firstFault;
  EXPECT_EQ(h.waitedAt.size(), 2u);
  EXPECT_FALSE(p.ctl.questions());
  EXPECT_EQ(p.s.game.MoveCount, at + 1);
}

TEST(Questions, EachWayOfEndingARunEndsThem) {
  for (const RunStop stop : {RunStop::Pause, RunStop::SolveButton, RunStop::ResetButton, RunStop::SpinClick,
                             RunStop::PegCount, RunStop::CloseWindow}) {
    SCOPED_TRACE(runStopName(stop));
    Puzzle p;
    p.setup(4, false, /*list=*/true);
    p.ctl.toggleQuestions();
    answerByKeys(p, nextMove(p));
    const std::size_t said = p.host.announced.size();
    stopRun(stop, p);
    EXPECT_FALSE(p.ctl.questions());
    if (stop == RunStop::CloseWindow) {
      EXPECT_EQ(p.host.announced.size(), said);  // nobody is left to hear it
    } else {
      ASSERT_EQ(p.host.announced.size(), said + 1);
      EXPECT_EQ(p.host.announced.back(), "Верно с первого раза: 1 из 1");
    }
    if (stop == RunStop::Pause) {
      // P resumes the run, which plays to its end.
      EXPECT_FALSE(p.s.run.paused());
      p.eventLoop();
      EXPECT_EQ(p.s.game.MoveCount, 15);
    } else {
      EXPECT_FALSE(p.s.run.running());
      EXPECT_FALSE(p.host.stepDue);
    }
    // The next run begins with no score.
    p.host.disks = 4;
    p.ctl.toggleQuestions();
    EXPECT_EQ(score(p), "Верно с первого раза: 0 из 0");
    EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
  }
}

TEST(Questions, TheLastAnswerEndsThemWithTheSolutionAndTheScore) {
  for (const bool four : {false, true}) {
    SCOPED_TRACE(four ? "four pegs" : "three pegs");
    Puzzle p;
    p.setup(3, four, /*list=*/true, /*delay=*/2);
    p.ctl.toggleQuestions();
    const std::int64_t total = four ? 5 : 7;
    for (std::int64_t m = 1; m <= total; ++m) answerByKeys(p, nextMove(p));
    EXPECT_EQ(p.host.announced.back(),
              "Решение закончено. Верно с первого раза: " + std::to_string(total) + " из " + std::to_string(total));
    EXPECT_FALSE(p.ctl.questions());
    EXPECT_FALSE(p.s.run.running());
    EXPECT_EQ(p.host.caption, "Решение");
    EXPECT_EQ(p.host.steps, std::to_string(total));
    EXPECT_EQ(p.host.percent, "100");
    EXPECT_EQ(p.listTexts().size(), static_cast<std::size_t>(total));
    EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
  }
}

// Q on a run that has made its last move but not its finish: nothing is
// left to ask, and the run ends as after a last answer.
TEST(Questions, QAfterTheLastMoveEndsThemAtOnce) {
  Puzzle p;
  p.setup(3, false, /*list=*/true);
  p.ctl.toggleQuestions();
  p.ctl.toggleQuestions();  // off again, still paused
  for (int m = 1; m <= 7; ++m) {
    p.ctl.advance();
    p.runDueSteps();
  }
  ASSERT_EQ(p.s.game.MoveCount, 7);
  ASSERT_TRUE(p.ctl.runWaits());
  p.ctl.toggleQuestions();
  EXPECT_FALSE(p.ctl.questions());
  EXPECT_EQ(p.host.announced.back(), "Решение закончено. Верно с первого раза: 0 из 0");
  p.runDueSteps();
  EXPECT_FALSE(p.s.run.running());
  EXPECT_EQ(p.host.steps, "7");
}

// Four pegs: the answers name the four-peg routines and their stages.
TEST(Questions, FourPegsAnswerInTheirOwnWords) {
  Puzzle p;
  p.setup(6, true, /*list=*/true);
  p.ctl.toggleQuestions();
  // Move 1 of six disks is A to C (the run parks three on B by way of C and D).
  EXPECT_EQ(nextMove(p), (PegMove{1, 3}));
  p.ctl.pressPeg(1);
  p.ctl.pressPeg(4);
  EXPECT_EQ(p.host.announced.back(), "Неверно. диск 1: A → C · 0 из 1");
  p.ctl.pressPeg(1);
  p.ctl.pressPeg(2);
  EXPECT_EQ(p.host.announced.back(), "Неверно. Следующий ход: диск 1 с A на C");
  answerByKeys(p, {1, 3});
  // Moves 2 and 3 are the small tower's; at move 4 its two lowest go by way of its spare.
  answerByKeys(p, nextMove(p));
  answerByKeys(p, nextMove(p));
  answerByKeys(p, nextMove(p));
  const PegMove wrong = wrongMove(p);
  p.ctl.pressPeg(wrong.from);
  p.ctl.pressPeg(wrong.to);
  EXPECT_EQ(p.host.announced.back().rfind("Неверно. ", 0), 0u);
  p.ctl.showCalls();
  ASSERT_GE(p.host.calls.calls.size(), 2u);
  EXPECT_NE(p.host.calls.calls[0].text.find("отложить 3 диска на B"), std::string::npos) << p.host.calls.calls[0].text;
  EXPECT_EQ(score(p), "Верно с первого раза: 3 из 4");
  EXPECT_EQ(p.host.faults, 0) << p.host.firstFault;
}

}  // namespace
}  // namespace hanoi::test
