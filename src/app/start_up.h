// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <functional>

class QWidget;

namespace hanoi {

// Points in the start-up where a test driver may look in or act; main sets none.
struct StartUpHooks {
  std::function<void()> applicationMade;            // the application object exists, the window not yet
  std::function<void(QWidget& window)> windowMade;  // the window and its watchers exist; the loop has not run
  std::function<void(QWidget& window)> loopEnded;   // the event loop has ended; the window still exists
};

// The whole program: the start-up guards, the application object, the window
// with its watchers, the event loop. Returns the program's exit status.
int runProgram(int argc, char** argv, const StartUpHooks& hooks = {});

}  // namespace hanoi
