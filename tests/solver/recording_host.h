#pragma once
// A SolverHost for the solver tests: it records what a run shows (frames,
// direct moves, labels, captions, pauses, message passes) and keeps a shadow
// board that checks every move the run plays against the rules of the puzzle.
// Actions can be scheduled to run inside pump(), where the window's own
// handlers run during a solve.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"
#include "core/reset.h"
#include "solver/solve_run.h"
#include "solver/solver_host.h"

namespace hanoi::test {

struct PlayedMove {
  int from = 0;
  int to = 0;
  int disk = 0;
  int fromSlot = 0;  // slot the disk left
  int toSlot = 0;    // slot the disk went to
  std::int64_t moveCount = 0;  // MoveCount when the move was shown
  std::size_t listSize = 0;    // move-list length when the move was shown
};

struct FrameCall {
  std::int64_t moveCount = 0;
  bool fourPegs = false;
  int peg = 0;
  int slot = 0;
  int x = 0;
  int h = 0;
};

struct LabelUpdate {
  std::int64_t moveCount = 0;
  std::string steps;
  std::string seconds;
  std::string percent;
};

class RecordingHost : public SolverHost {
 public:
  explicit RecordingHost(PuzzleState& s) : s_(s) {}

  // Settings the run reads.
  int disks = kDefaultDisks;
  bool fourPegs = false;
  int width = kStockBoardWidth;
  int height = kStockBoardHeight;
  bool animate = false;
  bool list = false;
  int delay = 0;
  std::string sep = ".";
  // Beyond 2^32 on purpose: elapsed times must not depend on the clock's low bits.
  std::uint64_t clock = 5'000'000'000ULL;
  bool logEvents = true;  // off for long runs

  // What the run showed.
  MoveList lines;
  std::vector<PlayedMove> moves;
  std::vector<FrameCall> frames;
  std::vector<LabelUpdate> labels;  // one per complete steps/seconds/percent update
  std::vector<std::string> events;
  std::vector<int> pauses;
  std::string caption = "Решение";
  std::string steps, seconds, percent, minSteps;
  int pumps = 0;
  int repaints = 0;
  std::uint64_t listGenerationAtStart = 0;

  // Rule violations seen by the shadow board; the first one is kept for the message.
  int faults = 0;
  std::string firstFault;

  // One action run inside pump() once `when` holds.
  std::function<bool()> when;
  std::function<void()> action;
  bool fired = false;
  std::size_t movesAtFire = 0;
  int pumpsAtFire = 0;

  void atMove(std::size_t m, std::function<void()> a) {
    when = [this, m] { return moves.size() >= m; };
    action = std::move(a);
  }
  int pumpsAfterFire() const { return pumps - pumpsAtFire; }

  BoardSettings settings() const { return {fourPegs, width, height, sep}; }

  // The window's handlers as they reach the run. The solve button: stops a
  // run that is making moves, remembers a start while a stopped run unwinds
  // (made once it has returned), else starts a run with the settings above.
  void solveClick() {
    const bool ran = solveOrStop<SolverHost>(s_, *this, [this] {
      runFourPegs_ = fourPegs;
      return makeSolveContext(settings(), disks, animate, delay, list);
    });
    if (ran && s_.Run.takeRestartRequest()) solveClick();
  }
  void stopClick() { solveClick(); }
  void resetButton() { resetPuzzle(s_, *this, settings(), [this] { return disks; }); }
  void switchPegCount() {
    s_.Run.requestStop();
    fourPegs = !fourPegs;
    resetButton();
  }
  void closeWindow() { s_.Run.requestClose(); }

  // BoardHost
  MoveList& moveList() override { return lines; }
  void setLabel(StatLabel which, const std::string& t) override {
    switch (which) {
      case StatLabel::MinSteps:
        minSteps = t;
        return;
      case StatLabel::Steps:
        steps = t;
        pending_ = LabelUpdate{s_.MoveCount, t, {}, {}};
        log("steps:" + t);
        return;
      case StatLabel::Time:
        seconds = t;
        pending_.seconds = t;
        log("seconds:" + t);
        return;
      case StatLabel::Percent:
        percent = t;
        pending_.percent = t;
        labels.push_back(pending_);
        log("percent:" + t);
        return;
    }
  }
  void repaint() override {
    ++repaints;
    // As the painter does: the disk height follows the tower and the board.
    s_.DiskHeight = diskHeightFor(s_.DiskCount, height);
    if (s_.SolverIdle()) {
      syncShadow();  // a reset or a fresh start
      frameMove_ = -1;
    } else {
      checkShadowMatchesTable("repaint");
    }
    log("repaint idle=" + std::to_string(s_.SolverIdle()) +
        " gen=" + std::to_string(lines.generation() - listGenerationAtStart));
  }

  // SolverHost
  void setRunning(bool running) override {
    caption = running ? "Стоп" : "Решение";
    log("caption:" + caption + " idle=" + std::to_string(s_.SolverIdle()) +
        " gen=" + std::to_string(lines.generation() - listGenerationAtStart) +
        " size=" + std::to_string(lines.size()));
  }
  void drawFrame(const PuzzleState& s, const PegLayout& layout, int peg, int slot, int x, int h) override {
    const bool four = layout.pegs == 4;
    if (s.MoveCount != frameMove_) {
      frameMove_ = s.MoveCount;
      observeFromTable(s, four, peg, slot);
    }
    frames.push_back({s.MoveCount, four, peg, slot, x, h});
  }
  void drawDirectMove(int from, int fromSlot, int to, int toSlot) override {
    const int disk = s_.peg(to)[static_cast<unsigned>(std::clamp(toSlot, 0, kPegSlots - 1))];
    observe(s_, runFourPegs_, from, fromSlot, to, toSlot, disk);
    log(std::string("move:") + pegLetter(from) + pegLetter(to));
  }
  void pump() override {
    ++pumps;
    log("pump");
    if (action && !fired && when && when()) {
      fired = true;
      movesAtFire = moves.size();
      pumpsAtFire = pumps;
      action();
    }
  }
  std::uint64_t tickCount() override {
    log("tick");
    return clock;
  }
  void pause(int ms) override {
    pauses.push_back(ms);
    clock += static_cast<std::uint64_t>(ms);
    log("pause:" + std::to_string(ms));
  }

  // The shadow board's view of peg p, bottom first.
  const std::vector<int>& shadow(int p) const { return shadow_[static_cast<unsigned>(p - 1)]; }
  void syncShadow() {
    for (int p = 1; p <= kPegRows; ++p) {
      auto& sh = shadow_[static_cast<unsigned>(p - 1)];
      sh.clear();
      const int c = std::min<int>(std::max<int>(s_.count(p), 0), kPegSlots - 1);
      for (int k = 1; k <= c; ++k) sh.push_back(s_.peg(p)[static_cast<unsigned>(k)]);
    }
  }

 private:
  void log(const std::string& e) {
    if (logEvents) events.push_back(e);
  }
  void fault(const std::string& what) {
    if (faults++ == 0) firstFault = what + " at move " + std::to_string(moves.size() + 1);
  }
  std::vector<int>& sh(int p) { return shadow_[static_cast<unsigned>(p - 1)]; }

  // A frame of a new move: find the move from the table's changed counts.
  void observeFromTable(const PuzzleState& s, bool four, int peg, int slot) {
    int from = 0;
    int to = 0;
    for (int p = 1; p <= kPegRows; ++p) {
      const int diff = s.count(p) - static_cast<int>(sh(p).size());
      if (diff == -1 && from == 0) {
        from = p;
      } else if (diff == 1 && to == 0) {
        to = p;
      } else if (diff != 0) {
        fault("frame: peg counts changed by more than one move");
        return;
      }
    }
    if (from == 0 || to == 0) {
      fault("frame without a move");
      return;
    }
    if (peg != to || slot != s.count(to)) fault("frame does not show the moved disk's new slot");
    observe(s, four, from, static_cast<int>(sh(from).size()), to, slot,
            s.peg(to)[static_cast<unsigned>(std::clamp(slot, 0, kPegSlots - 1))]);
  }

  // One move as the run shows it: legal on the shadow board and agreeing with
  // the run's own PegTable.
  void observe(const PuzzleState& s, bool four, int from, int fromSlot, int to, int toSlot, int disk) {
    const int pegs = layoutFor(four).pegs;
    if (from < 1 || from > pegs || to < 1 || to > pegs || from == to) {
      fault("peg out of play");
      return;
    }
    auto& src = sh(from);
    auto& dst = sh(to);
    if (src.empty()) {
      fault("move from an empty peg");
      return;
    }
    if (src.back() != disk) fault("moved disk is not the source's top disk");
    if (!dst.empty() && dst.back() > disk) fault("wider disk put on a narrower one");
    if (fromSlot != static_cast<int>(src.size())) fault("wrong source slot");
    if (toSlot != static_cast<int>(dst.size()) + 1) fault("wrong target slot");
    src.pop_back();
    dst.push_back(disk);
    if (s.count(from) != static_cast<int>(src.size()) || s.count(to) != static_cast<int>(dst.size()) ||
        s.peg(to)[static_cast<unsigned>(std::clamp(toSlot, 0, kPegSlots - 1))] != disk) {
      fault("PegTable disagrees with the move");
    }
    moves.push_back({from, to, disk, fromSlot, toSlot, s.MoveCount, lines.size()});
  }

  void checkShadowMatchesTable(const char* where) {
    for (int p = 1; p <= kPegRows; ++p) {
      const auto& v = sh(p);
      bool same = s_.count(p) == static_cast<int>(v.size());
      for (std::size_t k = 0; same && k < v.size(); ++k) same = s_.peg(p)[k + 1] == v[k];
      if (!same) {
        fault(std::string(where) + ": PegTable differs from the moves shown");
        return;
      }
    }
  }

  PuzzleState& s_;
  bool runFourPegs_ = false;  // the layout of the last run started
  std::array<std::vector<int>, kPegRows> shadow_;
  std::int64_t frameMove_ = -1;
  LabelUpdate pending_;
};

// A puzzle as the window holds it after start-up, with its recording host.
struct Puzzle {
  PuzzleState s;
  RecordingHost host{s};
  Puzzle() = default;
  void setup(int disks, bool four, bool list = false, int delay = 0, bool animate = false) {
    host.disks = disks;
    host.fourPegs = four;
    host.list = list;
    host.delay = delay;
    host.animate = animate;
    host.resetButton();  // the first activation's reset
    host.listGenerationAtStart = host.lines.generation();
    host.events.clear();
  }
  void solve() { host.solveClick(); }
  std::vector<std::string> listTexts() const { return host.lines.texts(); }
};

}  // namespace hanoi::test
