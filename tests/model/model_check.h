// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The model check: actions made on the real controller (through the
// recording host, whose passes between a run's steps are where actions land
// during a run) and on the model side by side, every state compared after
// each action.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model_actions.h"
#include "model_puzzle.h"

namespace hanoi::test::model {

// How the window around the controller behaves.
struct Options {
  bool hearsDirectMoves = true;  // false: it draws a fast run's moves from the table
  std::string sep = ".";         // the locale's decimal separator
  // 0: a pass at every MoveTower3 return. Else passes are clockCheckEvery moves
  // apart, as the window spaces them, and fast runs make the calls between
  // two freely.
  int clockCheckEvery = 0;
};

// What a source of actions may look at when it picks one.
struct Scene {
  const PuzzleModel& model;
  const Settings& settings;
  bool fourChosen;                  // the peg-count radio button shown chosen
  PuzzleModel::Phase programPhase;  // the program's run phase
  std::int64_t programMoves;        // its step counter
  std::int64_t programMinMoves;     // its minimum for the board shown
  std::uint64_t program;            // which start of the program (1, 2, ...)
  int programRuns;                  // runs it has begun since it started
  bool waiting;                     // a paused run waits for this action
};

class ActionSource {
 public:
  virtual ~ActionSource() = default;
  // The next action made while the program waits for input; false: no more.
  virtual bool next(const Scene& scene, Action& a) = 0;
  // An action to make now, between two steps of a run: at pass `pass` of the last action
  // made while waiting; false: none (more). A paused run waiting for its next
  // event asks once per look.
  virtual bool inPass(const Scene& scene, int pass, Action& a) = 0;
};

struct Outcome {
  std::string failure;          // "" when the program agreed with the model throughout
  std::vector<Action> actions;  // every action made, in order (the failing one last)
  bool inconclusive = false;    // a run went on past any test's budget and was closed
  std::uint64_t userActions = 0;
  std::array<std::uint64_t, kActionKinds> byKind{};
  std::uint64_t inRunActions = 0;
  std::uint64_t runs = 0;
  std::uint64_t runMoves = 0;
  std::uint64_t programs = 0;
};

Outcome checkAgainstModel(const Options& options, ActionSource& source);

// The actions in order on a fresh program; the first disagreement, or "".
Outcome replayAgainstModel(const Options& options, const std::vector<Action>& actions);
std::string runAgainstModel(const Options& options, const std::vector<Action>& actions);

}  // namespace hanoi::test::model
