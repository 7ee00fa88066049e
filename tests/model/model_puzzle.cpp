// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "model_puzzle.h"

#include <algorithm>
#include <limits>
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
constexpr std::int64_t kNoStepLabels = std::numeric_limits<std::int64_t>::max();
}  // namespace

PuzzleModel::PuzzleModel(const Settings& settings, std::string sep, bool hears)
    : settings_(&settings), sep_(std::move(sep)), hears_(hears) {}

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

// The whole tower on A, as many disks as the disk field holds.
void PuzzleModel::fullReset() {
  ++diskCountReads_;
  resetBoard(settings_->disks);
}

// The whole tower on A; with three pegs the fourth row keeps what it holds.
// The labels of steps, time and per cent and a pending choice stay.
void PuzzleModel::resetBoard(int disks) {
  const int n = std::clamp(disks, 3, 36);
  for (int p = 0; p < pegsInPlay(); ++p) pegs_[static_cast<std::size_t>(p)].clear();
  for (int d = 1; d <= n; ++d) pegs_[0].push_back(d);
  diskCount_ = n;
  moveCount_ = 0;
  done_.clear();
  undone_.clear();
  hinted_.clear();
  clearList();
  minMoves_ = four_ ? frameStewart()[static_cast<std::size_t>(n)] : (std::int64_t{1} << n) - 1;
  minSteps_ = expectedMinSteps(minMoves_, sep_);
}

// What a run takes from the settings, read when its start is clicked: the
// disk field once.
Settings PuzzleModel::readRunSettings() {
  ++diskCountReads_;
  return *settings_;
}

void PuzzleModel::togglePause() {
  if (phase_ != Phase::Running) return;
  paused_ = !paused_;
  if (!paused_) {
    endQuestions();  // P leaves question mode
    return;
  }
  // The run waits after the move under way, showing where it stands. The
  // time stops at once, also within a move's delay.
  releasedTo_ = moveCount_;
  showLabels();
}

void PuzzleModel::advance() {
  if (phase_ != Phase::Running || !paused_) return;
  wrongTries_ = 0;
  releaseTo(std::max(releasedTo_, moveCount_) + 1);
}

void PuzzleModel::releaseTo(std::int64_t end) {
  releasedTo_ = std::max(releasedTo_, end);
  stepLabelsAt_ = std::min(stepLabelsAt_, releasedTo_);
}

void PuzzleModel::advanceToCallEnd() {
  if (phase_ != Phase::Running || !paused_) return;
  wrongTries_ = 0;
  const std::int64_t from = std::max(releasedTo_, moveCount_);
  if (from >= run_.total) return;
  const auto next = static_cast<std::uint64_t>(from + 1);
  std::uint64_t end = next;
  for (const std::uint64_t e : callEnds(run_.four, run_.n, next))
    if (e > next && (end == next || e < end)) end = e;
  releaseTo(static_cast<std::int64_t>(end));
}

std::string PuzzleModel::chooseCall(std::uint64_t end) {
  if (phase_ != Phase::Running || !paused_) return "";
  const auto ends = callEnds(run_.four, run_.n, static_cast<std::uint64_t>(moveCount_ + 1));
  if (std::find(ends.begin(), ends.end(), end) == ends.end())
    return "calls window: a line ends at move " + std::to_string(end) + ", where no call under way at move " +
           std::to_string(moveCount_ + 1) + " ends";
  wrongTries_ = 0;
  releaseTo(static_cast<std::int64_t>(end));
  return "";
}

void PuzzleModel::toggleQuestions() {
  if (phase_ != Phase::Running) {
    startRun(readRunSettings(), true);
    questions_ = true;
  } else if (questions_) {
    endQuestions();
  } else {
    if (!paused_) togglePause();
    questions_ = true;
    endQuestionsIfSolved();
  }
}

// With the solution made (by the last answer, or before the questions
// began) the questions end and the run goes on to its finish.
void PuzzleModel::endQuestionsIfSolved() {
  if (!questions_ || !runWaits() || run_.made < run_.total) return;
  endQuestions();
  paused_ = false;
}

void PuzzleModel::endQuestions() {
  questions_ = false;
  wrongTries_ = 0;
}

std::string PuzzleModel::score() const {
  if (!questions_) return "";
  return "Верно с первого раза: " + std::to_string(firstTry_) + " из " + std::to_string(answered_);
}

// The run has made every move released to it, the last one's delay over.
bool PuzzleModel::runWaits() const {
  return phase_ == Phase::Running && paused_ && !inDelay_ && run_.made >= releasedTo_;
}

// A press during a run in question mode: the choice of a move as by hand,
// and the move named compared with the run's next one.
void PuzzleModel::answer(int hit) {
  if (!questions_ || !runWaits() || run_.made >= run_.total) return;
  if (pegSelected_ && !inPlay(sourcePeg_)) pegSelected_ = false;
  if (!pegSelected_) {
    if (hit != 0) sourcePeg_ = hit;
    pegSelected_ = inPlay(sourcePeg_) && top(sourcePeg_) != 0;
    return;
  }
  const int target = hit != 0 ? hit : targetPeg_;
  if (!inPlay(target)) return;
  targetPeg_ = target;
  pegSelected_ = false;
  const PegMove next = run_.move(run_.made + 1);
  if (next.from == sourcePeg_ && next.to == target) {
    ++answered_;
    if (wrongTries_ == 0) ++firstTry_;
    wrongTries_ = 0;
    releaseTo(run_.made + 1);
  } else {
    ++wrongTries_;
  }
}

void PuzzleModel::hintAnswer() {
  if (!questions_ || !runWaits() || run_.made >= run_.total) return;
  const PegMove next = run_.move(run_.made + 1);
  if (pegSelected_ && sourcePeg_ == next.from) {
    pegSelected_ = false;
    targetPeg_ = next.to;
    wrongTries_ = 0;
    releaseTo(run_.made + 1);
    return;
  }
  pegSelected_ = true;
  sourcePeg_ = next.from;
}

void PuzzleModel::reset() {
  if (phase_ == Phase::Running) {
    finish();  // during a run the reset only stops it, which ends it
    return;
  }
  fullReset();
}

void PuzzleModel::pressAt(long long x) {
  if (running()) return answer(pegAt(x));  // the run owns the board, but for answers
  choose(pegAt(x));
}

void PuzzleModel::pressPeg(int peg) {
  if (!inPlay(peg)) return;
  if (running()) return answer(peg);
  choose(peg);
}

// One choice of a move by hand; 0 is a press outside every zone, which
// reuses the peg chosen last in the same role.
void PuzzleModel::choose(int hit, bool byHint) {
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
    moveByHand(source, target);
    undone_.clear();  // a new move: nothing taken back can be made again
    if (!byHint) hinted_.clear();
  } else {
    list_.push_back(refusedEntry(source, target));  // kept by what can be made again
  }
  ++moveCount_;  // refused attempts count too
  showHandSteps();
  pegSelected_ = false;
}

void PuzzleModel::moveByHand(int from, int to) {
  done_.push_back({{from, to}, moveCount_, list_.size()});
  auto& src = pegs_[static_cast<std::size_t>(from - 1)];
  pegs_[static_cast<std::size_t>(to - 1)].push_back(src.back());
  src.pop_back();
  list_.push_back(madeEntry(moveCount_ + 1, from, to));
}

void PuzzleModel::showHandSteps() {
  stepsShown_ = percentMoves_ = moveCount_;
  percentOf_ = minMoves_;
}

std::string PuzzleModel::steps() const { return stepsShown_ < 0 ? "" : std::to_string(stepsShown_); }
std::string PuzzleModel::percent() const {
  return percentMoves_ < 0 ? "" : expectedPercent(percentMoves_, percentOf_, sep_);
}
std::string PuzzleModel::seconds() const { return secondsShown_ < 0 ? "" : expectedSeconds(secondsShown_, sep_); }

// The board, the steps and the list as they stood before the last move by
// hand (its refused attempts after it go too); the pending choice goes.
void PuzzleModel::takeBack() {
  if (running() || done_.empty()) return;
  const HandMove last = done_.back();
  done_.pop_back();
  auto& back = pegs_[static_cast<std::size_t>(last.move.to - 1)];
  pegs_[static_cast<std::size_t>(last.move.from - 1)].push_back(back.back());
  back.pop_back();
  moveCount_ = last.stepsBefore;
  if (last.listBefore < list_.size()) {
    list_.resize(last.listBefore);
    ++listClears_;  // the list box sees a new filling
    listChangedFrom_ = std::min(listChangedFrom_, list_.size());
  }
  showHandSteps();
  pegSelected_ = false;
  undone_.push_back(last.move);
  hinted_.clear();
}

// The move taken back last, made again as a new step with its entry.
void PuzzleModel::redo() {
  if (running() || undone_.empty()) return;
  const PegMove m = undone_.back();
  undone_.pop_back();
  moveByHand(m.from, m.to);
  ++moveCount_;
  showHandSteps();
  pegSelected_ = false;
  hinted_.clear();
}

std::vector<PegMove> PuzzleModel::hintChoices() const {
  if (running()) return {};
  return model::hintChoices(pegs_, pegsInPlay(), diskCount_, hinted_);
}

// Its peg chosen: the move, as a press on its target. Otherwise its peg to
// take from chosen, as a first press (another choice goes, with no entry).
void PuzzleModel::hint(const PegMove& m) {
  if (pegSelected_ && sourcePeg_ == m.from) {
    hinted_.insert(positionOf(pegs_, pegsInPlay(), diskCount_));
    choose(m.to, true);
    hinted_.insert(positionOf(pegs_, pegsInPlay(), diskCount_));
    return;
  }
  pegSelected_ = false;
  choose(m.from, true);
}

void PuzzleModel::solveOrStop() {
  if (phase_ == Phase::Running) return finish();  // a stop ends the run at once
  startRun(readRunSettings());
}

void PuzzleModel::choosePegCount(bool four) {
  // The run stops, the board is reset in the new layout, then the run's
  // finish shows that board.
  const bool wasRunning = phase_ == Phase::Running;
  phase_ = Phase::Idle;
  four_ = four;
  fullReset();
  if (wasRunning) finish();
}

void PuzzleModel::close() {
  if (phase_ == Phase::Running) finish();
  ++bitmapReleases_;
  ended_ = true;
}

void PuzzleModel::startRun(const Settings& st, bool paused) {
  run_ = Run{};
  run_.animate = st.animate;
  run_.delay = std::clamp(st.delay, 0, 20);
  resetBoard(st.disks);
  run_.list = st.list;
  run_.four = four_;
  run_.n = diskCount_;
  run_.total = minMoves_;
  if (four_) run_.fourMoves = &fourPegSolution(diskCount_);
  phase_ = Phase::Running;
  paused_ = false;
  stepLabelsAt_ = kNoStepLabels;
  caption_ = "Стоп";
  ++runsBegun_;
  if (!four_ && run_.n > kListedDisks && run_.list) {
    run_.list = false;
    list_.push_back(kTooManyEntry);
  }
  answered_ = firstTry_ = 0;
  wrongTries_ = 0;
  if (paused) {
    // Paused before its first move, showing where it stands.
    paused_ = true;
    releasedTo_ = 0;
    showLabels();
    return;
  }
  // Its first step, before the start returns: the first move, and (with a
  // delay) no more than that move shown.
  advance(1, !run_.animate && run_.delay > 0);
}

void PuzzleModel::showLabels() {
  showHandSteps();
  secondsShown_ = run_.elapsedMs;
}

// The run's own moves up to move `to`, each with its list line, its delay and
// its labels as the run's settings say; with lastInDelay the last one waits
// for its delay to pass, its labels not shown yet.
std::string PuzzleModel::advance(std::int64_t to, bool lastInDelay) {
  for (std::int64_t i = run_.made + 1; i <= to; ++i) {
    endDelay();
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
    run_.made = i;
    if (hears_ || run_.animate) shown_.push_back({m.from, m.to, disk});
    if (!run_.animate && run_.delay > 0) {
      inDelay_ = true;
      if (i == to && lastInDelay) break;
      endDelay();
    } else {
      moveLabels(i);
    }
  }
  if (!lastInDelay) endDelay();
  return {};
}

// A move's delay has passed: it is the run's time unless the run was paused
// within it (the time stops at P), and the move's labels show.
void PuzzleModel::endDelay() {
  if (!inDelay_) return;
  inDelay_ = false;
  if (!paused_) run_.elapsedMs += std::int64_t{kPauseMsPerDelay} * run_.delay;
  moveLabels(run_.made);
}

void PuzzleModel::moveLabels(std::int64_t i) {
  if (run_.animate || run_.delay > 0 || i % kLabelCadence == 0 || i == stepLabelsAt_) {
    showLabels();
    // Steps pressed together: the first move they release shows its
    // labels, and the last one, if the run is still paused.
    stepLabelsAt_ = paused_ && releasedTo_ > i ? releasedTo_ : kNoStepLabels;
  }
}

// The run's finish, whether its moves completed or it was stopped: the
// labels for the steps now counted (0 after a change of the peg count); a
// delay it was stopped in is not its time.
void PuzzleModel::finish() {
  endQuestions();
  inDelay_ = false;
  showLabels();
  phase_ = Phase::Idle;
  paused_ = false;
  caption_ = "Решение";
}

std::string PuzzleModel::catchUp(std::int64_t moves, int runs, bool inDelay) {
  if (runs != runsBegun_)
    return "run begun: the program began " + std::to_string(runs) + " runs, expected " + std::to_string(runsBegun_);
  if (phase_ == Phase::Running) {
    if (moves < run_.made || moves > run_.total || (paused_ && moves > std::max(releasedTo_, run_.made)))
      return "run moves: the program has made " + std::to_string(moves) + " moves, the model " +
             std::to_string(run_.made) + " of " + std::to_string(run_.total);
    if (std::string e = advance(moves, inDelay); !e.empty()) return e;
    endQuestionsIfSolved();
  }
  return {};
}

std::string PuzzleModel::endOfAction() {
  if (phase_ != Phase::Running) return {};
  if (std::string e = advance(run_.total, false); !e.empty()) return e;
  finish();
  return {};
}

}  // namespace hanoi::test::model
