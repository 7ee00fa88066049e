// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The fixture of the controller's tests that play on one puzzle: the puzzle
// as the window holds it, and short names for its state, host and controller.
#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace hanoi::test {

class PuzzleTest : public ::testing::Test {
 protected:
  Puzzle puzzle;
  PuzzleState& s = puzzle.s;
  RecordingHost& host = puzzle.host;
  Controller<ControlHost>& ctl = puzzle.ctl;

  // Peg p's disks, bottom first.
  std::vector<int> disks(int p) const { return puzzle.disks(p); }
};

}  // namespace hanoi::test
