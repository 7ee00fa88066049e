// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <cstdint>
#include <string>

namespace hanoi {

// The statistics texts: the minimum steps, the steps made, the steps as a
// share of the minimum and a run's seconds. Each takes the decimal separator
// so tests can pin it; the window passes localeDecimalSeparator().
std::string minStepsText(double minMoves, const std::string& sep);
std::string stepsText(std::int64_t moveCount);
std::string percentText(std::int64_t moveCount, double minMoves, const std::string& sep);
std::string secondsText(std::int64_t elapsedMs, const std::string& sep);

}  // namespace hanoi
