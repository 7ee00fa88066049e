// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Random actions for the model check, picked with an eye on the program:
// mostly small towers, runs acted on at random passes, and every run
// that would take long stopped early.
#include <cstdint>
#include <random>

#include "model_check.h"

namespace hanoi::test::model {

class RandomActions : public ActionSource {
 public:
  RandomActions(std::uint64_t seed, std::uint64_t count) : rng_(seed), left_(count) {}

  bool next(const Scene& scene, Action& a) override;
  bool inPass(const Scene& scene, int pass, Action& a) override;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  int diskCount();
  int delay();
  int boardX(const Scene& scene);
  Action spinClick(const Scene& scene);
  Action setting(const Scene& scene);
  Action stopAction(const Scene& scene);
  Action duringRun(const Scene& scene);
  Action whileWaiting(const Scene& scene);
  Action answer(const Scene& scene);

  std::mt19937_64 rng_;
  std::uint64_t left_;
  // The run the plan below is for (which start of the program, which run of
  // it), and the move at which it is stopped.
  std::uint64_t plannedProgram_ = 0;
  int plannedRun_ = -1;
  std::int64_t stopAt_ = 0;
  // The same key pressed again and again (hints walking to the goal, take-backs).
  Action repeat_;
  int repeats_ = 0;
};

}  // namespace hanoi::test::model
