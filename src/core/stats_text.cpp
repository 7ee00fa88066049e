// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "core/stats_text.h"

#include "core/general_format.h"

namespace hanoi {

// The test is strict: exactly 1e9 is still written in full, while 1073741823 is scaled to
// 1.073741823 before formatting.
std::string minStepsText(double minMoves, const std::string& sep) {
  // Beyond a billion the label shows billions ("мд") with two digits.
  if (minMoves > 1e9) return formatGeneral(minMoves / 1e9, 2, 1, sep) + " мд";
  return formatGeneral(minMoves, 15, 0, sep);
}

std::string stepsText(std::int64_t moveCount) { return std::to_string(moveCount); }

// Passes 100 when more moves are made than needed: 14 against a minimum of 7 gives 200. minMoves
// is the divisor, so it must not be zero.
std::string percentText(std::int64_t moveCount, double minMoves, const std::string& sep) {
  return formatGeneral(static_cast<double>(moveCount) * 100.0 / minMoves, 4, 2, sep);
}

std::string secondsText(std::int64_t elapsedMs, const std::string& sep) {
  // Dividing as double keeps the fraction: 1500 ms becomes 1.5, not 1.
  return formatGeneral(static_cast<double>(elapsedMs) / 1000.0, 15, 0, sep) + " c";  // Latin c
}

std::string runLabelText(StatLabel which, const RunLabelNumbers& n, const std::string& sep) {
  switch (which) {
    case StatLabel::Steps:
      return stepsText(n.moves);
    case StatLabel::Time:
      return secondsText(n.ranMs, sep);
    case StatLabel::Percent:
      return percentText(n.moves, n.minMoves, sep);
    // Listed without a default, so compilers that warn about unhandled enumerators can flag a new
    // label here.
    case StatLabel::MinSteps:
      break;
  }
  return {};
}

}  // namespace hanoi
