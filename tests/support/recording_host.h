// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The window stand-in of the tests: it gives the settings a test sets,
// records what the controller and a run show (labels, captions, frames,
// direct moves, delays, passes, saves), and keeps a shadow board that checks
// every move shown against the rules of the puzzle. Puzzle::eventLoop()
// below steps a run as the window's event loop does; actions can be
// scheduled to run between its steps, where the window's own handlers run
// during a solve. It holds no rule of what an action does: the tests make
// their actions through the real controller (Puzzle below).

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control/control_host.h"
#include "control/controller.h"
#include "core/move_list.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"

namespace hanoi::test {

struct PlayedMove {
  int from = 0;
  int to = 0;
  int disk = 0;
  int fromSlot = 0;            // slot the disk left
  int toSlot = 0;              // slot the disk went to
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

class RecordingHost : public ControlHost {
 public:
  explicit RecordingHost(PuzzleState& s) : s_(s) {}

  // The settings.
  int disks = kDefaultDisks;
  bool animate = false;
  bool list = false;
  int delayFactor = 0;  // the delay field
  std::string sep = ".";
  // Off: a fast run does not report its direct moves (as to the window while
  // no outline is shown); the shadow board then checks nothing.
  bool hearsDirectMoves = true;
  // Beyond 2^32 on purpose: elapsed times must not depend on the clock's low bits.
  std::uint64_t clock = 5'000'000'000ULL;
  bool logEvents = true;  // off for long runs
  // Looks at the clock as the window does: a run looks only once the move
  // count reaches the pacer's passAt(), which a pass moves clockCheckEveryMoves
  // moves on (0: a look, and a pass, at every MoveTower3 return); there is
  // no clock here, so every look is a pass. takesWholeCalls lets the run
  // make whole calls between two looks.
  int clockCheckEveryMoves = 0;
  bool wholeCalls = false;

  // What was shown.
  MoveList lines;
  std::vector<PlayedMove> moves;
  std::vector<FrameCall> frames;
  std::vector<LabelUpdate> labels;  // one per complete steps/seconds/percent update
  std::vector<std::string> events;
  std::vector<int> delays;
  std::string caption = "Решение";
  std::string steps, seconds, percent, minSteps;
  int minStepsWrites = 0;
  int stepsWrites = 0;
  int percentWrites = 0;
  int passes = 0;  // passes: the steps of a run that returned to the event loop
  int repaints = 0;
  int diskCountReads = 0;
  std::vector<std::vector<std::string>> saves;  // the list's texts at each save
  bool callsWindowOpen = false;
  CallsText calls;  // what the calls window was last given
  int callsShown = 0;
  std::vector<std::string> announced;  // what a screen reader was told
  int bitmapReleases = 0;
  std::uint64_t listGenerationAtStart = 0;

  // Rule violations seen by the shadow board; the first one is kept for the message.
  int faults = 0;
  std::string firstFault;

  // One action made at a pass once `when` holds.
  std::function<bool()> when;
  std::function<void()> action;
  bool fired = false;
  std::size_t movesAtFire = 0;
  int passesAtFire = 0;

  // Called at every pass, after the scheduled action above: a test that acts
  // at many points of a run (the model check) works from here.
  std::function<void()> onEveryPass;
  // Runs begun (the solve button turned to "Стоп"), restarts included.
  int runsBegun = 0;

  // What arrives while a paused run waits: one action per look at the run
  // (as one event at a time reaches a waiting window). A wait with none left
  // is a fault: the window would wait for ever.
  std::vector<std::function<void()>> whileWaiting;
  std::size_t waitActionsDone = 0;
  std::vector<std::int64_t> waitedAt;  // MoveCount at each look that found the run waiting
  // Asked for the next event once whileWaiting is used up; false: none comes.
  std::function<bool()> onWait;

  void atMove(std::size_t m, std::function<void()> a) {
    when = [this, m] { return moves.size() >= m; };
    action = std::move(a);
  }
  int passesAfterFire() const { return passes - passesAtFire; }

  // ControlHost
  int diskCountSetting() override {
    ++diskCountReads;
    return disks;
  }
  int delaySetting() override { return delayFactor; }
  bool animateSetting() override { return animate; }
  bool showListSetting() override { return list; }
  void saveMoveList() override {
    saves.push_back(lines.texts());
    if (logEvents) log("save:" + std::to_string(lines.size()));
  }
  void scheduleStep(int ms) override {
    stepDue = true;
    stepDelayMs = ms;
  }
  void cancelStep() override { stepDue = false; }
  void setCallsWindowOpen(bool open) override { callsWindowOpen = open; }
  void showCalls(const CallsText& text) override {
    calls = text;
    ++callsShown;
  }
  void announce(const std::string& text) override { announced.push_back(text); }
  void releaseBitmaps() override {
    ++bitmapReleases;
    if (logEvents) log("release");
  }

  // BoardHost
  MoveList& moveList() override { return lines; }
  std::string decimalSeparator() override { return sep; }
  void setLabel(StatLabel which, const std::string& t) override {
    switch (which) {
      case StatLabel::MinSteps:
        minSteps = t;
        ++minStepsWrites;
        return;
      case StatLabel::Steps:
        steps = t;
        ++stepsWrites;
        pending_ = LabelUpdate{s_.game.MoveCount, t, {}, {}};
        if (logEvents) log("steps:" + t);
        return;
      case StatLabel::Time:
        seconds = t;
        pending_.seconds = t;
        if (logEvents) log("seconds:" + t);
        return;
      case StatLabel::Percent:
        percent = t;
        ++percentWrites;
        pending_.percent = t;
        labels.push_back(pending_);
        if (logEvents) log("percent:" + t);
        return;
    }
  }
  void repaint() override {
    ++repaints;
    if (s_.SolverIdle()) {
      syncShadow();  // a reset, a move by hand or a fresh start
      frameMove_ = -1;
    } else if (hearsDirectMoves) {
      checkShadowMatchesTable("repaint");
    }
    if (logEvents)
      log("repaint idle=" + std::to_string(s_.SolverIdle()) +
          " gen=" + std::to_string(lines.generation() - listGenerationAtStart));
  }

  // SolverHost
  void setRunning(bool running) override {
    if (running) ++runsBegun;
    caption = running ? "Стоп" : "Решение";
    if (logEvents)
      log("caption:" + caption + " idle=" + std::to_string(s_.SolverIdle()) + " gen=" +
          std::to_string(lines.generation() - listGenerationAtStart) + " size=" + std::to_string(lines.size()));
  }
  void drawFrame(const PuzzleState& s, const BoardGeometry& g, int peg, int slot, int x, int h) override {
    const bool four = g.layout().pegs == 4;
    if (s.game.MoveCount != frameMove_) {
      frameMove_ = s.game.MoveCount;
      observeFromTable(s, four, peg, slot);
    }
    frames.push_back({s.game.MoveCount, four, peg, slot, x, h});
  }
  void drawDirectMove(int from, int fromSlot, int to, int toSlot) override {
    const int disk = s_.game.peg(to)[static_cast<unsigned>(std::clamp(toSlot, 0, kPegSlots - 1))];
    observe(s_, s_.metrics.FourPegs, from, fromSlot, to, toSlot, disk);
    if (logEvents) log(std::string("move:") + pegLetter(from) + pegLetter(to));
  }
  bool hearsEachDirectMove() override { return hearsDirectMoves; }
  int clockCheckEvery() const override { return clockCheckEveryMoves; }
  bool takesWholeCalls() const override { return clockCheckEveryMoves > 0 && wholeCalls; }
  bool passDue() override {
    // No clock: every look is a pass.
    return s_.run.pacer().passDue(s_.game.MoveCount, std::chrono::milliseconds(0),
                                  [] { return std::chrono::milliseconds(0); });
  }
  // The run's step as the event loop makes it once it is due: a step left in
  // a move's delay lets the clock run on first.
  void step(Controller<ControlHost>& ctl) {
    stepDue = false;
    if (stepDelayMs > 0) {
      delays.push_back(stepDelayMs);
      clock += static_cast<std::uint64_t>(stepDelayMs);
      if (logEvents) log("delay:" + std::to_string(stepDelayMs));
    }
    ctl.stepRun();
  }
  // What the window's event loop takes up between two steps of a run.
  void pass() {
    ++passes;
    if (logEvents) log("pass");
    if (action && !fired && when && when()) {
      fired = true;
      movesAtFire = moves.size();
      passesAtFire = passes;
      action();
    }
    if (onEveryPass) onEveryPass();
  }
  // The event loop while a paused run waits: one event, or a fault when none comes.
  bool waitOnce() {
    waitedAt.push_back(s_.game.MoveCount);
    if (logEvents) log("wait");
    if (waitActionsDone < whileWaiting.size()) {
      whileWaiting[waitActionsDone++]();
      return true;
    }
    if (onWait && onWait()) return true;
    fault("a paused run waits with nothing left to wake it");
    return false;
  }
  std::uint64_t tickCount() override {
    if (logEvents) log("tick");
    return clock;
  }
  // The run's next step is due (scheduleStep), after stepDelayMs.
  bool stepDue = false;
  int stepDelayMs = 0;

  // The shadow board's view of peg p, bottom first.
  const std::vector<int>& shadow(int p) const { return shadow_[static_cast<unsigned>(p - 1)]; }
  void syncShadow() {
    for (int p = 1; p <= kPegRows; ++p) {
      auto& sh = shadow_[static_cast<unsigned>(p - 1)];
      sh.clear();
      const int c = std::min<int>(std::max<int>(s_.game.count(p), 0), kPegSlots - 1);
      for (int k = 1; k <= c; ++k) sh.push_back(s_.game.peg(p)[static_cast<unsigned>(k)]);
    }
  }

 private:
  // Callers test logEvents first, so a long run without a log builds no texts.
  void log(const std::string& e) { events.push_back(e); }
  void fault(const std::string& what) {
    if (faults++ == 0) firstFault = what + " at move " + std::to_string(moves.size() + 1);
  }
  std::vector<int>& sh(int p) { return shadow_[static_cast<unsigned>(p - 1)]; }

  // A frame of a new move: find the move from the table's changed counts.
  void observeFromTable(const PuzzleState& s, bool four, int peg, int slot) {
    int from = 0;
    int to = 0;
    for (int p = 1; p <= kPegRows; ++p) {
      const int diff = s.game.count(p) - static_cast<int>(sh(p).size());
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
    if (peg != to || slot != s.game.count(to)) fault("frame does not show the moved disk's new slot");
    observe(s, four, from, static_cast<int>(sh(from).size()), to, slot,
            s.game.peg(to)[static_cast<unsigned>(std::clamp(slot, 0, kPegSlots - 1))]);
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
    if (s.game.count(from) != static_cast<int>(src.size()) || s.game.count(to) != static_cast<int>(dst.size()) ||
        s.game.peg(to)[static_cast<unsigned>(std::clamp(toSlot, 0, kPegSlots - 1))] != disk) {
      fault("PegTable disagrees with the move");
    }
    moves.push_back({from, to, disk, fromSlot, toSlot, s.game.MoveCount, lines.size()});
  }

  void checkShadowMatchesTable(const char* where) {
    for (int p = 1; p <= kPegRows; ++p) {
      const auto& v = sh(p);
      bool same = s_.game.count(p) == static_cast<int>(v.size());
      for (std::size_t k = 0; same && k < v.size(); ++k) same = s_.game.peg(p)[k + 1] == v[k];
      if (!same) {
        fault(std::string(where) + ": PegTable differs from the moves shown");
        return;
      }
    }
  }

  PuzzleState& s_;
  std::array<std::vector<int>, kPegRows> shadow_;
  std::int64_t frameMove_ = -1;
  LabelUpdate pending_;
};

// A puzzle as the window holds it, driven through the real controller.
struct Puzzle {
  PuzzleState s;
  RecordingHost host{s};
  Controller<ControlHost> ctl{s, host};

  // The window as it opens (the first reset), with the given settings and
  // peg count chosen.
  void setup(int disks, bool four, bool list = false, int delay = 0, bool animate = false) {
    host.disks = disks;
    host.list = list;
    host.delayFactor = delay;
    host.animate = animate;
    ctl.reset();
    if (four) ctl.choosePegCount(true);
    host.listGenerationAtStart = host.lines.generation();
    host.events.clear();
  }
  // The solve button, and the event loop until the run has ended or waits
  // with nothing left to wake it.
  void solve() {
    ctl.solveOrStop();
    eventLoop();
  }
  // The window's event loop during a run: a pass over the events after each
  // step (the first made by the start), each step as it falls due, and a
  // paused run's wait for its events.
  void eventLoop() {
    bool stepped = s.run.running();
    while (s.run.running()) {
      if (stepped) {
        // A start among the events made its first step: the events after it come next.
        for (int begun = -1; begun != host.runsBegun && s.run.running();) {
          begun = host.runsBegun;
          host.pass();
        }
        if (!s.run.running()) return;
      }
      stepped = host.stepDue;
      if (stepped) {
        host.step(ctl);
      } else if (!host.waitOnce()) {
        return;
      }
    }
  }
  // The steps that fall due while no event comes: a paused run's released
  // moves, up to where it waits again.
  void runDueSteps() {
    while (s.run.running() && host.stepDue) host.step(ctl);
  }
  std::vector<std::string> listTexts() const { return host.lines.texts(); }
  // Peg p's disks, bottom first.
  std::vector<int> disks(int p) const {
    std::vector<int> out;
    for (int k = 1; k <= s.game.count(p); ++k) out.push_back(s.game.peg(p)[static_cast<unsigned>(k)]);
    return out;
  }
  // A press on the board at the centre of peg p in the layout shown.
  void pressCentre(int p) { ctl.pressBoard(static_cast<int>(BoardGeometry(s.metrics).pegCentre(p))); }
};

}  // namespace hanoi::test
