// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <string>

#include "core/stat_label.h"

namespace hanoi {

// The statistics texts: the minimum steps, the steps made, the steps as a
// share of the minimum and a run's seconds. Each takes the decimal separator
// so tests can pin it; the window passes localeDecimalSeparator().
std::string minStepsText(double minMoves, const std::string& sep);
std::string stepsText(std::int64_t moveCount);
std::string percentText(std::int64_t moveCount, double minMoves, const std::string& sep);
std::string secondsText(std::int64_t elapsedMs, const std::string& sep);

// What a run's labels show at one of its label points, as numbers: the steps
// made, the minimum they are a share of, and the run's milliseconds without
// the time it spent paused.
struct RunLabelNumbers {
  std::int64_t moves = 0;
  double minMoves = 0;
  std::int64_t ranMs = 0;
};
// The text of a run's label (the steps, the seconds or the per cent) from
// those numbers; nothing for the minimum steps, which a run does not change.
std::string runLabelText(StatLabel which, const RunLabelNumbers& n, const std::string& sep);

}  // namespace hanoi
