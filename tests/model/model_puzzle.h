// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// An independent model of the program as a user sees it, for the model
// check: the board, the counters, the labels' texts, the move list, the solve
// button and the run's phase after every action, stated from the puzzle's
// rules and the choices the program made where they leave one. It calls no
// code of the program.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <set>

#include "model_hint.h"
#include "model_solutions.h"

namespace hanoi::test::model {

// The window's settings as its controls hold them.
struct Settings {
  int disks = 5;  // the disk count's spin button
  int delay = 2;  // the delay factor's spin button
  bool animate = false;
  bool list = false;
};

class PuzzleModel {
 public:
  enum class Phase { Idle, Running };
  struct Shown {
    int from, to, disk;
  };

  // `hears`: the window hears each move of a fast direct run (all moves are
  // then shown one by one).
  PuzzleModel(const Settings& settings, std::string sep, bool hears);

  // The window's first showing: a reset.
  void open() { fullReset(); }

  // The user's actions, as the program should answer them.
  void reset();
  void spinArrow() { reset(); }
  void pressAt(long long x);
  void pressPeg(int peg);
  void solveOrStop();
  void choosePegCount(bool four);
  void selectEntry() { ++saves_; }
  // The window closes: a run under way ends first.
  void close();
  // Take-back and redo of moves by hand since the last reset.
  void takeBack();
  void redo();
  // The moves the hint may make now (none: it does nothing), and the hint
  // made with one of them.
  std::vector<PegMove> hintChoices() const;
  void hint(const PegMove& m);
  // P and N on a run making moves: paused, it makes only the moves N
  // releases, each shown with its labels and without counting its time.
  void togglePause();
  void advance();
  // Q: question mode. With no run, a run begins paused before its first
  // move; a run making moves is paused; a paused run keeps its pause. Q again
  // leaves it.
  void toggleQuestions();
  // In question mode, while the run waits: H chooses the run's next move's
  // peg, then makes the move (not counted).
  void hintAnswer();
  bool questions() const { return questions_; }
  // The run's next move, while a run is under way with moves left.
  PegMove nextRunMove() const { return run_.made < run_.total ? run_.move(run_.made + 1) : PegMove{}; }
  // «Верно с первого раза: A из B» in question mode, else "".
  std::string score() const;
  // Shift+N: a paused run plays on to the last move of the innermost call
  // under way with more than one move left (worked out from the model's own
  // recursion), and waits again.
  void advanceToCallEnd();
  // A line of the calls window chosen: a paused run plays on to `end`, which
  // must be the last move of a call under way at its next move. Returns what
  // cannot be so, or "".
  std::string chooseCall(std::uint64_t end);

  // Between two steps of a run, before an action: the program says it has
  // made `moves` steps, begun `runs` runs, and whether its last move waits
  // for its delay to pass; the model plays its own moves up to there.
  // Returns what cannot be so, or "".
  std::string catchUp(std::int64_t moves, int runs, bool inDelay);
  // The action made while waiting has returned: the run goes to its end.
  std::string endOfAction();

  // What the program should show.
  Phase phase() const { return phase_; }
  bool running() const { return phase_ != Phase::Idle; }
  bool ended() const { return ended_; }
  bool paused() const { return paused_; }
  bool fourPegs() const { return four_; }
  const std::array<std::vector<int>, 4>& pegs() const { return pegs_; }
  std::int64_t moveCount() const { return moveCount_; }
  int diskCount() const { return diskCount_; }
  std::int64_t minMoves() const { return minMoves_; }
  bool pegSelected() const { return pegSelected_; }
  int sourcePeg() const { return sourcePeg_; }
  int targetPeg() const { return targetPeg_; }
  const std::string& caption() const { return caption_; }
  // The labels' texts, made when asked for: a run changes them at every move.
  std::string steps() const;
  std::string seconds() const;
  std::string percent() const;
  const std::string& minSteps() const { return minSteps_; }
  const std::vector<std::string>& list() const { return list_; }
  std::uint64_t listClears() const { return listClears_; }
  // Entries from here on changed since the last markListSeen().
  std::size_t listChangedFrom() const { return listChangedFrom_; }
  void markListSeen() { listChangedFrom_ = list_.size(); }
  int saves() const { return saves_; }
  int bitmapReleases() const { return bitmapReleases_; }
  int diskCountReads() const { return diskCountReads_; }
  int runsBegun() const { return runsBegun_; }
  // The run moves shown since the last forgetShown(), when the window hears them.
  const std::vector<Shown>& shown() const { return shown_; }
  void forgetShown() { shown_.clear(); }

 private:
  struct Run {
    bool four = false;
    int n = 0;
    bool list = false;
    bool animate = false;
    int delay = 0;
    std::int64_t total = 0;
    std::int64_t made = 0;
    std::int64_t elapsedMs = 0;
    const std::vector<PegMove>* fourMoves = nullptr;

    PegMove move(std::int64_t i) const {
      if (four) return (*fourMoves)[static_cast<std::size_t>(i - 1)];
      return threePegMove(n, 1, 3, 2, static_cast<std::uint64_t>(i));
    }
  };

  int pegsInPlay() const { return four_ ? 4 : 3; }
  bool inPlay(int peg) const { return peg >= 1 && peg <= pegsInPlay(); }
  int pegAt(long long x) const;
  int top(int peg) const {
    const auto& p = pegs_[static_cast<std::size_t>(peg - 1)];
    return p.empty() ? 0 : p.back();
  }
  void fullReset();
  void resetBoard(int disks);
  Settings readRunSettings();
  void choose(int hit, bool byHint = false);
  void moveByHand(int from, int to);
  void showHandSteps();
  void clearList();
  void startRun(const Settings& st, bool paused = false);
  bool runWaits() const;
  void answer(int hit);
  void endQuestions();
  void endQuestionsIfSolved();
  std::string advance(std::int64_t to, bool lastInDelay);
  void moveLabels(std::int64_t i);
  void endDelay();
  void showLabels();
  void releaseTo(std::int64_t end);
  void finish();

  const Settings* settings_;
  std::string sep_;
  bool hears_;

  std::array<std::vector<int>, 4> pegs_;
  bool four_ = false;
  int diskCount_ = 0;
  std::int64_t minMoves_ = 0;
  std::int64_t moveCount_ = 0;
  bool pegSelected_ = false;
  int sourcePeg_ = 0;
  int targetPeg_ = 0;

  // Moves by hand since the reset that can be taken back: each with the
  // steps and the list's length before it; and those taken back, the last
  // one at the end.
  struct HandMove {
    PegMove move;
    std::int64_t stepsBefore;
    std::size_t listBefore;
  };
  std::vector<HandMove> done_;
  std::vector<PegMove> undone_;
  // The positions passed through by hints in a row.
  std::set<Position> hinted_;

  Phase phase_ = Phase::Idle;
  bool paused_ = false;
  bool inDelay_ = false;  // the last move made waits for its delay to pass
  bool questions_ = false;
  std::int64_t answered_ = 0;
  std::int64_t firstTry_ = 0;
  int wrongTries_ = 0;
  std::int64_t releasedTo_ = 0;    // a paused run makes moves up to this one
  std::int64_t stepLabelsAt_ = 0;  // a released move that shows its labels in a fast run
  bool ended_ = false;
  Run run_;

  std::string caption_ = "Решение";
  // What the labels show (-1: nothing yet): steps, per cent of a minimum,
  // milliseconds; the minimum's text.
  std::int64_t stepsShown_ = -1;
  std::int64_t percentMoves_ = -1;
  std::int64_t percentOf_ = 1;
  std::int64_t secondsShown_ = -1;
  std::string minSteps_;
  std::vector<std::string> list_;
  std::uint64_t listClears_ = 0;
  std::size_t listChangedFrom_ = 0;
  int saves_ = 0;
  int bitmapReleases_ = 0;
  int diskCountReads_ = 0;
  int runsBegun_ = 0;
  std::vector<Shown> shown_;
};

}  // namespace hanoi::test::model
