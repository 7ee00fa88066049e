#include "model_puzzle.h"

#include <algorithm>
#include <utility>

#include "core/constants.h"
#include "model_texts.h"
#include "support/frame_stewart.h"

namespace hanoi::test::model {

namespace {
// More than 18 disks on three pegs: the run lists nothing but one line.
constexpr int kListedDisks = 18;
constexpr int kPauseMsPerDelay = 20;
// A direct run without pause shows its labels at every thousandth move.
constexpr std::int64_t kLabelCadence = 1000;
}  // namespace

PuzzleModel::PuzzleModel(const Settings& settings, std::string sep, bool hears)
    : settings_(settings), sep_(std::move(sep)), hears_(hears) {}

// The pegs' click zones: centres at i * q (q a quarter of the board's width
// with three pegs, a fifth with four), 100 or 80 pixels either side, both
// ends excluded; where zones met, the later peg would win.
int PuzzleModel::pegAt(long long x) const {
  const long long q = kStockBoardWidth / (four_ ? 5 : 4);
  const long long zone = four_ ? 80 : 100;
  int hit = 0;
  for (int i = 1; i <= pegsInPlay(); ++i) {
    if (i * q - zone < x && x < i * q + zone) hit = i;
  }
  return hit;
}

void PuzzleModel::clearList() {
  list_.clear();
  ++listClears_;
  listChangedFrom_ = 0;
}

// The whole tower on A; with three pegs the fourth row keeps what it holds.
// The labels of steps, time and per cent and a pending choice stay.
void PuzzleModel::fullReset() {
  ++diskCountReads_;
  const int n = std::clamp(settings_.disks, 3, 36);
  for (int p = 0; p < pegsInPlay(); ++p) pegs_[static_cast<std::size_t>(p)].clear();
  for (int d = 1; d <= n; ++d) pegs_[0].push_back(d);
  diskCount_ = n;
  moveCount_ = 0;
  clearList();
  minMoves_ = four_ ? frameStewart()[static_cast<std::size_t>(n)] : (std::int64_t{1} << n) - 1;
  minSteps_ = expectedMinSteps(minMoves_, sep_);
}

void PuzzleModel::reset() {
  if (phase_ == Phase::Running) {
    phase_ = Phase::Stopping;  // during a run the reset only stops it
    return;
  }
  fullReset();
}

void PuzzleModel::pressAt(long long x) {
  if (onStack()) return;  // the run owns the board until it has unwound
  choose(pegAt(x));
}

void PuzzleModel::pressPeg(int peg) {
  if (onStack() || !inPlay(peg)) return;
  choose(peg);
}

// One choice of a move by hand; 0 is a press outside every zone, which
// reuses the peg chosen last in the same role.
void PuzzleModel::choose(int hit) {
  if (pegSelected_ && !inPlay(sourcePeg_)) pegSelected_ = false;  // left over from four pegs
  if (!pegSelected_) {
    if (hit != 0) sourcePeg_ = hit;
    pegSelected_ = inPlay(sourcePeg_) && top(sourcePeg_) != 0;
    return;
  }
  const int target = hit != 0 ? hit : targetPeg_;
  if (!inPlay(target)) return;  // no peg to put on yet: the choice stays
  targetPeg_ = target;
  const int source = sourcePeg_;
  const int s = top(source);
  const int t = top(target);
  // Onto an empty peg, or a narrower disk (higher number) onto a wider one.
  if (s != 0 && (t == 0 || (s > t && source != target))) {
    pegs_[static_cast<std::size_t>(source - 1)].pop_back();
    pegs_[static_cast<std::size_t>(target - 1)].push_back(s);
    list_.push_back(madeEntry(moveCount_ + 1, source, target));
  } else {
    list_.push_back(refusedEntry(source, target));
  }
  ++moveCount_;  // refused attempts count too
  steps_ = std::to_string(moveCount_);
  percent_ = expectedPercent(moveCount_, minMoves_, sep_);
  pegSelected_ = false;
}

void PuzzleModel::solveOrStop() {
  switch (phase_) {
    case Phase::Running:
      phase_ = Phase::Stopping;
      caption_ = "Решение";
      return;
    case Phase::Stopping:
      restartAsked_ = true;  // begun once the stopped run has returned
      return;
    case Phase::Idle:
      startRun();
      return;
  }
}

void PuzzleModel::choosePegCount(bool four) {
  if (phase_ == Phase::Running) phase_ = Phase::Stopping;
  four_ = four;
  fullReset();  // in full, also during a run
}

bool PuzzleModel::close() {
  if (onStack()) {
    if (phase_ == Phase::Running) phase_ = Phase::Stopping;
    closeAsked_ = true;  // the window closes once the run has returned
    return false;
  }
  ++bitmapReleases_;
  ended_ = true;
  return true;
}

void PuzzleModel::startRun() {
  run_ = Run{};
  run_.animate = settings_.animate;
  run_.delay = std::clamp(settings_.delay, 0, 20);
  fullReset();
  run_.list = settings_.list;
  run_.four = four_;
  run_.n = diskCount_;
  run_.total = minMoves_;
  if (four_) run_.fourMoves = &fourPegSolution(diskCount_);
  phase_ = Phase::Running;
  caption_ = "Стоп";
  ++runsBegun_;
  if (!four_ && run_.n > kListedDisks && run_.list) {
    run_.list = false;
    list_.push_back(kTooManyEntry);
  }
}

void PuzzleModel::showLabels() {
  steps_ = std::to_string(moveCount_);
  seconds_ = expectedSeconds(run_.elapsedMs, sep_);
  percent_ = expectedPercent(moveCount_, minMoves_, sep_);
}

// The run's own moves up to move `to`, each with its list line, its pause and
// its labels as the run's settings say.
std::string PuzzleModel::advance(std::int64_t to) {
  for (std::int64_t i = run_.made + 1; i <= to; ++i) {
    const PegMove m = run_.move(i);
    auto& from = pegs_[static_cast<std::size_t>(m.from - 1)];
    auto& onto = pegs_[static_cast<std::size_t>(m.to - 1)];
    if (from.empty() || (!onto.empty() && onto.back() > from.back()))
      return "model: its own solution makes an illegal move " + std::to_string(i);
    const int disk = from.back();
    from.pop_back();
    onto.push_back(disk);
    if (run_.list) list_.push_back(madeEntry(i, m.from, m.to));
    moveCount_ = i;
    if (hears_ || run_.animate) shown_.push_back({m.from, m.to, disk});
    const bool direct = !run_.animate;
    if (direct && run_.delay > 0) run_.elapsedMs += std::int64_t{kPauseMsPerDelay} * run_.delay;
    if (run_.animate || run_.delay > 0 || i % kLabelCadence == 0) showLabels();
  }
  run_.made = std::max(run_.made, to);
  return {};
}

// The run's last step, whether its moves completed or it was stopped: the
// labels for the steps now counted (0 after a reset while it unwound).
void PuzzleModel::finish() {
  showLabels();
  phase_ = Phase::Idle;
  caption_ = "Решение";
}

std::string PuzzleModel::catchUp(std::int64_t moves, int runs) {
  if (runs < runsBegun_)
    return "run begun: the program began " + std::to_string(runs) + " runs, expected " + std::to_string(runsBegun_);
  while (runs > runsBegun_) {
    if (phase_ != Phase::Stopping || !restartAsked_ || closeAsked_)
      return "run begun: a run began that no action asked for";
    finish();
    restartAsked_ = false;
    startRun();
  }
  if (phase_ == Phase::Running) {
    if (moves < run_.made || moves > run_.total)
      return "run moves: the program has made " + std::to_string(moves) + " moves, the model " +
             std::to_string(run_.made) + " of " + std::to_string(run_.total);
    return advance(moves);
  }
  return {};
}

std::string PuzzleModel::endOfAction() {
  while (phase_ != Phase::Idle) {
    if (phase_ == Phase::Running) {
      if (std::string e = advance(run_.total); !e.empty()) return e;
    }
    finish();
    if (closeAsked_) {  // a close wins over a start asked for while unwinding
      closeAsked_ = false;
      restartAsked_ = false;
      ++windowCloses_;
      ended_ = true;
      break;
    }
    if (!restartAsked_) break;
    restartAsked_ = false;
    startRun();
  }
  return {};
}

}  // namespace hanoi::test::model
