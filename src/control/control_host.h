// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <string>

#include "control/calls_text.h"
#include "solver/solver_host.h"

namespace hanoi {

// Everything the user's actions ask of the window: the settings, read at the
// moment they are needed, and what a run shows (SolverHost). The window
// implements it; tests pass a recorder.
class ControlHost : public SolverHost {
 public:
  // The disk count's spin button (3..36). Reading it may adopt the text typed
  // into its field, so it is read only when a reset really resets.
  virtual int diskCountSetting() = 0;
  virtual int delaySetting() = 0;  // the delay factor's spin button (0..20)
  virtual bool animateSetting() = 0;
  virtual bool showListSetting() = 0;

  // Saves its move list to the move-list file (a save with nothing new to
  // write is skipped); a failure is the host's to show.
  virtual void saveMoveList() = 0;
  // The run's next step (the controller's stepRun()) is due after `ms`
  // milliseconds, from the event loop, once the input that came before is
  // handled; it replaces a step still due. cancelStep(): none is due.
  virtual void scheduleStep(int ms) = 0;
  virtual void cancelStep() = 0;
  // The drawing bitmaps go when the window closes.
  virtual void releaseBitmaps() = 0;
  // Shows or hides the calls window («Ход решения»), and what it shows.
  virtual void setCallsWindowOpen(bool open) = 0;
  virtual void showCalls(const CallsText& text) = 0;
  // Says `text` to a screen reader once, where one runs.
  virtual void announce(const std::string& text) = 0;
};

}  // namespace hanoi
