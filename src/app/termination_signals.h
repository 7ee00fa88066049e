// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace hanoi {

// The signals with which a desktop session, a service manager or a terminal
// ends a program: SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C) and SIGHUP
// (the terminal went away). Each closes the window as its close box does (see
// closeToEnd): a solve run stops first, a save under way completes, and the
// program ends with status 0. The same signal again while that close is under
// way ends the program at once, killed by the signal.
//
// A signal whose disposition was "ignore" when the program started (nohup, a
// background job of a shell without job control) stays ignored.
//
// The handler only writes the signal's number into a pipe; the event loop
// reads it through a socket notifier and closes the window there. Signals that
// come before the window exists or before the event loop runs wait in the pipe
// and close the window as soon as the loop runs.
//
// One object at a time: the handlers it installs are the process's.
class TerminationSignals : public QObject {
 public:
  static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

  // Catches the signals from now on; may be made before the application object.
  TerminationSignals();
  // Puts the handlers that were there before back.
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // From now on the signals close `window`; needs the application object.
  // The watch on the pipe goes with the window.
  void closes(QWidget* window);

  // For tests: whether the signal is caught (false when it was ignored at the start).
  bool catches(int signal) const;

 private:
  void takeUp();  // the pipe is readable: a signal came

  std::array<int, 2> pipe_{-1, -1};
  QPointer<QSocketNotifier> notifier_;
  QPointer<QWidget> window_;
};

}  // namespace hanoi
