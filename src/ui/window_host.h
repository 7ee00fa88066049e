// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QPointer>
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
// the move list, the value labels, the board and its bitmaps, and the message
// loop that a solve run keeps turning.
//
// A run calls it directly (the class is final), so the per-move calls below
// stay inline. During a run it holds back what a person could not see anyway
// until the next message pass: label texts, and the direct playback's
// drawing (the board view works out then what changed).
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

  // For tests and benchmarks (through MainWindow): how often a fast run really
  // processes messages. A pass happens when this much time has passed since
  // the last one (the clock is read every kPumpClockEvery moves); zero
  // processes them at every call. A person cannot tell a few milliseconds
  // apart, and a pass that finds nothing still costs more than a whole move.
  void setPumpInterval(std::chrono::microseconds interval);
  // For tests: called at the start of every pass that processes messages, to
  // act at a chosen move.
  void setPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }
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
  void closeWindow() override;
  void callAtNextPass(std::function<void()> call) override;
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
  void pump() override {
    // Both read through s_, which the run's loop already holds.
    if (s_.game.MoveCount < s_.run.pacer().passAt()) return;
    pumpNow();
  }
  bool pumpsOnlyAtPassAt() const override { return true; }
  std::uint64_t tickCount() override;
  void delay(int ms) override;

 private:
  static constexpr int kPumpClockEvery = 256;

  void pumpNow();
  // Moves between looks at the clock (none when the interval is zero: every
  // call processes messages).
  int pumpStride() const { return pumpInterval_.count() > 0 ? kPumpClockEvery : 0; }
  void showDirect();  // draws the deferred direct moves on the screen image
  void showPendingLabels();
  // A paused run waits here, blocked on the window's events, until it is
  // resumed, stopped or released by N.
  void waitWhilePaused();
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
  std::chrono::microseconds pumpInterval_{5000};
  std::chrono::steady_clock::time_point lastPump_{};
  // When a run looks at the clock, waits and shows its labels.
  RunPacer& pacer_;
  std::function<void()> pumpHook_;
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
