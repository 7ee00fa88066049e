// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QKeyEvent>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "control/controller.h"
#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "ui/window_host.h"

namespace hanoi {

class Announcer;
class BoardView;
class CallsWindow;
class SettingsColumn;

// The main window: the settings column on the left, the board on the right.
// It turns what the user does into the controller's calls and shows what they
// leave behind; it decides nothing about what an action does.
class MainWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // For tests and benchmarks: the state behind the window, its move list,
  // its bitmaps, and the steps of a run.
  const PuzzleState& state() const { return state_; }
  const MoveList& moveEntries() const { return list_; }
  bool bitmapsAlive() const { return host_->bitmapsAlive(); }
  const QImage* backBuffer() const { return host_->backBuffer(); }
  void setPassInterval(std::chrono::microseconds interval) { host_->setPassInterval(interval); }
  void setPassHook(std::function<void()> hook) { host_->setPassHook(std::move(hook)); }
  CallsWindow* callsWindow() const { return callsWindow_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs an action, then shows what it left behind.
  template <class Action>
  void act(Action&& action) {
    action();
    host_->showState();
  }
  void pegKeyPressed(int peg);
  // The window's own keys (see windowKeyFor), wherever the focus is in the
  // window; a text field keeps those it types. True when the key was one of them.
  bool windowKeyPressed(const QKeyEvent& event);
  void activate();  // the first showing: bitmaps, first reset

  PuzzleState state_;
  MoveList list_;
  QWidget* rootPanel_;      // p1
  BoardView* boardView_;    // PB1
  SettingsColumn* column_;  // Panel1
  Announcer* announcer_;
  CallsWindow* callsWindow_;  // «Ход решения», a window of its own
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<Controller<WindowHost>> controller_;
  bool activated_ = false;
};

}  // namespace hanoi
