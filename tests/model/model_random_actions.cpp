// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_random_actions.h"

#include <algorithm>
#include <array>
#include <limits>

namespace hanoi::test::model {

namespace {
// Runs that may go to their end: a direct run of up to 10 disks on three
// pegs (1023 moves) or any on four (up to 1793); an animated one of three
// disks.
constexpr std::int64_t kDirectRunToEnd = 1800;
constexpr std::int64_t kAnimatedRunToEnd = 7;
// Where a longer run is stopped at the latest.
constexpr int kLongRunStop = 300;
constexpr int kAnimatedRunStop = 3;
}  // namespace

int RandomActions::diskCount() {
  const int r = pick(100);
  if (r < 70) return between(3, 6);
  if (r < 90) return between(7, 12);
  if (r < 97) return between(13, 20);
  return between(21, 36);
}

int RandomActions::delay() {
  const int r = pick(10);
  if (r < 6) return 0;
  if (r < 9) return between(1, 3);
  return between(4, 20);
}

// Anywhere on the board and beyond it, or on a zone's edge: the pegs' centres
// lie at i * q, with zones 100 (three pegs) or 80 (four) either side.
int RandomActions::boardX(const Scene& scene) {
  if (chance(0.5)) return between(-20, 835);
  const int q = scene.fourChosen ? 163 : 203;
  const int zone = scene.fourChosen ? 80 : 100;
  const int peg = between(1, scene.fourChosen ? 4 : 3);
  return peg * q + (chance(0.5) ? zone : -zone) + between(-1, 1);
}

// An arrow click that changes a spin button (a click at the end of its range
// raises nothing, so none is made).
Action RandomActions::spinClick(const Scene& scene) {
  const bool disks = chance(0.75);
  const int value = disks ? scene.settings.disks : scene.settings.delay;
  const int lo = disks ? 3 : 0;
  const int hi = disks ? 36 : 20;
  int to = value + (chance(0.5) ? 1 : -1);
  if (to < lo || to > hi) to = value + (value == lo ? 1 : -1);
  return disks ? act::spinDisks(to) : act::spinDelay(to);
}

Action RandomActions::setting(const Scene& scene) {
  switch (pick(5)) {
    case 0:
    case 1:
      return act::typeDisks(diskCount());
    case 2:
      return act::typeDelay(delay());
    case 3:
      // Animation stays rare: it is mostly ticked off again soon.
      return act::animate(!scene.settings.animate && chance(0.3));
    default:
      return act::showList(!scene.settings.list);
  }
}

Action RandomActions::stopAction(const Scene& scene) {
  const int r = pick(100);
  if (r < 35) return act::solveOrStop();
  if (r < 55) return act::reset();
  if (r < 70) return spinClick(scene);
  if (r < 88) return act::pegCount(!scene.fourChosen);
  return act::close();
}

Action RandomActions::duringRun(const Scene& scene) {
  const int r = pick(100);
  if (r < 20) return act::pressBoard(boardX(scene));
  if (r < 27) return act::pressPeg(between(0, 5));
  if (r < 41) return act::selectEntry();
  if (r < 53) return setting(scene);
  if (r < 60) {
    const Action keys[] = {act::takeBack(),
                           act::redo(),
                           act::hint(),
                           act::advance(),
                           act::calls(),
                           act::callEnd(),
                           act::chooseCall(between(0, 8)),
                           act::questions()};
    return keys[pick(8)];
  }
  if (r < 70) return act::pause();
  if (r < 80) return act::solveOrStop();  // a stop, or a start right after one
  return stopAction(scene);
}

// An answer in question mode, a press at a time: mostly the run's next move
// (its peg to take from, then its peg to put on), now and then another peg,
// a hint, or a press outside every zone.
Action RandomActions::answer(const Scene& scene) {
  const PegMove next = scene.model.nextRunMove();
  const int r = pick(100);
  if (r < 8) return act::hint();
  if (r < 12) return act::pressBoard(between(-20, 40));
  const int peg = scene.model.pegSelected() ? next.to : next.from;
  if (r < 75 && peg != 0)
    return chance(0.5) ? act::pressPeg(peg) : act::pressBoard(peg * (scene.fourChosen ? 163 : 203));
  return act::pressPeg(between(1, scene.fourChosen ? 4 : 3));
}

// What a paused run hears next: mostly steps and the resume; in question
// mode mostly answers.
Action RandomActions::whileWaiting(const Scene& scene) {
  if (scene.model.questions() && chance(0.85)) return answer(scene);
  const int r = pick(100);
  if (r < 40) return act::advance();
  if (r < 50) return act::callEnd();
  if (r < 57) return act::chooseCall(between(0, 8));
  if (r < 70) return act::pause();
  if (r < 85) return duringRun(scene);
  return stopAction(scene);
}

bool RandomActions::next(const Scene& scene, Action& a) {
  if (left_ == 0) return false;
  --left_;
  if (repeats_ > 0) {
    --repeats_;
    a = repeat_;
    return true;
  }
  const int r = pick(1150);
  if (r >= 1140) {
    a = act::questions();
  } else if (r >= 1130) {
    a = act::calls();
  } else if (r >= 1000) {
    // Keys of play: often pressed many times in a row.
    a = r < 1060 ? act::hint() : r < 1100 ? act::takeBack() : act::redo();
    if (chance(0.15)) {
      repeat_ = a;
      repeats_ = a.kind == Action::Kind::Hint ? between(4, 40) : between(1, 8);
    }
  } else if (r < 260) {
    a = act::pressBoard(boardX(scene));
  } else if (r < 360) {
    a = act::pressPeg(between(0, 5));
  } else if (r < 450) {
    a = act::solveOrStop();
  } else if (r < 510) {
    a = act::reset();
  } else if (r < 550) {
    a = act::pegCount(!scene.fourChosen);
  } else if (r < 640) {
    a = spinClick(scene);
  } else if (r < 790) {
    a = setting(scene);
  } else if (r < 840 && scene.settings.animate) {
    a = act::animate(false);
  } else if (r < 994) {
    a = act::selectEntry();
  } else {
    a = act::close();
  }
  return true;
}

bool RandomActions::inPass(const Scene& scene, int pass, Action& a) {
  const bool running = scene.programPhase == PuzzleModel::Phase::Running;
  if (scene.programRuns != plannedRun_ || scene.program != plannedProgram_) {
    // A new run: let it end by itself only when that is soon.
    plannedRun_ = scene.programRuns;
    plannedProgram_ = scene.program;
    const std::int64_t total = scene.programMinMoves;
    const bool animated = scene.settings.animate;
    const bool mayEnd = animated ? total <= kAnimatedRunToEnd : total <= kDirectRunToEnd;
    if (mayEnd && chance(0.5)) {
      stopAt_ = std::numeric_limits<std::int64_t>::max();
    } else {
      const std::int64_t latest = std::min<std::int64_t>(total, animated ? kAnimatedRunStop : kLongRunStop);
      stopAt_ = std::uniform_int_distribution<std::int64_t>(1, latest)(rng_);
    }
  }
  if (running && scene.programMoves >= stopAt_) {
    // Made whatever the count of actions left: the run must end soon.
    stopAt_ = std::numeric_limits<std::int64_t>::max();
    a = act::inPass(pass, stopAction(scene));
    if (left_ > 0) --left_;
    return true;
  }
  if (scene.waiting) {
    if (left_ > 0) --left_;
    a = act::inPass(pass, whileWaiting(scene));
    return true;
  }
  if (left_ == 0 || !chance(running ? 0.03 : 0.25)) return false;
  --left_;
  a = act::inPass(pass, duringRun(scene));
  return true;
}

}  // namespace hanoi::test::model
