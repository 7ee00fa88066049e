// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// A window stand-in for benchmarks that shows nothing: the controller and its
// runs cost only their own work. It keeps the move list.
#include <cstdint>
#include <string>

#include "control/control_host.h"
#include "core/move_list.h"

namespace hanoi::bench {

class QuietHost final : public ControlHost {
 public:
  MoveList lines;
  std::uint64_t ticks = 0;
  int disks = kDefaultDisks;
  bool list = false;

  int diskCountSetting() override { return disks; }
  int delaySetting() override { return 0; }
  bool animateSetting() override { return false; }
  bool showListSetting() override { return list; }
  void saveMoveList() override {}
  // A run is made in one step: it never returns for a pass.
  void scheduleStep(int) override {}
  void cancelStep() override {}
  void releaseBitmaps() override {}
  void setCallsWindowOpen(bool) override {}
  void showCalls(const CallsText&) override {}
  void announce(const std::string&) override {}
  MoveList& moveList() override { return lines; }
  void setLabel(StatLabel, const std::string&) override {}
  void repaint() override {}
  std::string decimalSeparator() override { return "."; }
  void setRunning(bool) override {}
  void drawFrame(const PuzzleState&, const BoardGeometry&, int, int, int, int) override {}
  void drawDirectMove(int, int, int, int) override {}
  bool hearsEachDirectMove() override { return false; }
  bool passDue() override { return false; }
  std::uint64_t tickCount() override { return ++ticks; }
};

}  // namespace hanoi::bench
