// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "control/control_host.h"
#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "platform/move_list_saver.h"
#include "ui/board_view.h"
#include "ui/calls_window.h"

namespace hanoi {

class BoardPainter;

class SettingsColumn;

// What the user's actions reach in the window: the settings column's values,
// the move list, the value labels, the board and its bitmaps, and the timer
// that steps a solve run from the event loop.
//
// A run calls it directly (the class is final), so the per-move calls below
// stay inline. During a run it holds back what a person could not see anyway
// until the step ends: label texts, and the direct playback's drawing (the
// board view works out then what changed).
class WindowHost final : public ControlHost {
 public:
  WindowHost(PuzzleState& s, MoveList& list, SettingsColumn& column, BoardView& board, QWidget& window);
  ~WindowHost() override;

  // The bitmaps, made when the window is first shown, at the scale of its screen.
  void createBitmaps();
  // The window is on a screen of another scale: the bitmaps are made again
  // and the board repainted from the state.
  void followScale();
  bool bitmapsAlive() const { return painter_ != nullptr; }
  // The off-screen bitmap the board is drawn into (null without bitmaps).
  const QImage* backBuffer() const;

  // Shows what an action left behind: the labels it wrote, the entries it
  // added to the move list, and the board's description for screen readers.
  // True when the description changed.
  bool showState();

  // How often a fast run returns to the event loop: when this much time has
  // passed since its step began (the clock is read every kClockCheckEvery
  // moves, a few microseconds of a fast run, so that the calls between two
  // reads go as the bare recursion); zero returns at every MoveTower3 return.
  // A person cannot tell a few milliseconds apart, and a pass that finds
  // nothing still costs more than a whole move. Tests and benchmarks set it
  // (through MainWindow); a run takes it as it begins.
  void setPassInterval(std::chrono::microseconds interval) { passInterval_ = interval; }
  // For tests: called after every step of a run, to act at a chosen move.
  void setPassHook(std::function<void()> hook) { passHook_ = std::move(hook); }
  // What makes a step of the run (the controller's stepRun()), and tells
  // whether the run then waits for the user.
  void setStepper(std::function<bool()> stepper) { stepper_ = std::move(stepper); }
  // Runs `box`, a modal box, holding the run's steps until it is closed: a
  // box asks for an answer before the run goes on.
  void holdStepsFor(const std::function<void()>& box);
  // Where the window's spoken announcements go (the list text of a move N made).
  void setAnnounce(std::function<void(const QString&)> announce) { announce_ = std::move(announce); }
  // The calls window, and what showState() does last: the window hands it
  // where the solution stands, so it follows whatever the window shows.
  void setCallsWindow(CallsWindow* w) { callsWindow_ = w; }
  void setAfterShow(std::function<void()> afterShow) { afterShow_ = std::move(afterShow); }

  // ControlHost
  int diskCountSetting() override;
  int delaySetting() override;
  bool animateSetting() override;
  bool showListSetting() override;
  void saveMoveList() override;
  void scheduleStep(int ms) override;
  void cancelStep() override;
  void releaseBitmaps() override;
  void setCallsWindowOpen(bool open) override;
  void showCalls(const CallsText& text) override;
  void announce(const std::string& text) override;

  // BoardHost and SolverHost
  MoveList& moveList() override { return list_; }
  void setLabel(StatLabel which, const std::string& text) override;
  void setRunLabel(StatLabel which, const RunLabelNumbers& n) override;
  void repaint() override;
  std::string decimalSeparator() override;
  void setRunning(bool running) override;
  void drawFrame(const PuzzleState& s, const BoardGeometry& g, int peg, int slot, int x, int h) override;
  void drawDirectMove(int from, int fromSlot, int to, int toSlot) override {
    board_.markDirectMove(from, fromSlot, to, toSlot);
  }
  bool hearsEachDirectMove() override { return board_.hearsEachDirectMove(); }
  bool passDue() override {
    return pacer_.passDue(s_.game.MoveCount, passInterval_,
                          [this] { return std::chrono::steady_clock::now() - stepBegan_; });
  }
  int clockCheckEvery() const override { return passInterval_.count() > 0 ? kClockCheckEvery : 0; }
  bool takesWholeCalls() const override { return true; }
  std::uint64_t tickCount() override;

 private:
  static constexpr int kClockCheckEvery = 4096;

  // The timer's step: the run's moves up to its next pass or delay, then
  // what they left on the screen.
  void step();
  void showDirect();  // draws the deferred direct moves on the screen image
  void showPendingLabels();
  // A move N released, now on the screen, is spoken.
  void announceReleasedMove();

  const PuzzleState& s_;
  SettingsColumn& column_;
  BoardView& board_;
  QPointer<QWidget> window_;
  MoveList& list_;
  // xxx.xxx, written when an entry is selected
  MoveListSaver listSaver_{list_, kMoveListFileName, programReplaceOptions()};
  std::unique_ptr<BoardPainter> painter_;
  std::chrono::microseconds passInterval_{5000};
  std::chrono::steady_clock::time_point stepBegan_{};
  // When a run looks at the clock, waits and shows its labels.
  RunPacer& pacer_;
  QTimer stepTimer_;
  std::function<bool()> stepper_;
  std::function<void()> passHook_;
  int boxesOpen_ = 0;      // modal boxes that hold the run's steps
  bool stepHeld_ = false;  // a step fell due while one was open
  std::function<void(const QString&)> announce_;
  QPointer<CallsWindow> callsWindow_;
  std::function<void()> afterShow_;
  // A label's text, or the numbers of a run's label, kept until the next pass.
  struct PendingLabel {
    std::string text;
    RunLabelNumbers numbers;
    bool pending = false;
    bool fromNumbers = false;
  };
  std::array<PendingLabel, 4> pendingLabels_;
};

}  // namespace hanoi
