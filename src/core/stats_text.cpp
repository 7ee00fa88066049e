#include "core/stats_text.h"

#include <array>

#include "core/general_format.h"

namespace hanoi {

std::string minStepsText(double minMoves, const std::string& sep) {
  // Beyond a billion the label shows billions ("мд") with two digits.
  if (minMoves > 1e9) return formatGeneral(minMoves / 1e9, 2, 1, sep) + " мд";
  return formatGeneral(minMoves, 15, 0, sep);
}

std::string stepsText(std::int64_t moveCount) { return std::to_string(moveCount); }

std::string percentText(std::int64_t moveCount, double minMoves, const std::string& sep) {
  return formatGeneral(static_cast<double>(moveCount) * 100.0 / minMoves, 4, 2, sep);
}

std::string secondsText(std::int64_t elapsedMs, const std::string& sep) {
  return formatGeneral(static_cast<double>(elapsedMs) / 1000.0, 15, 0, sep) + " c";  // Latin c
}

double minMovesFor(int diskCount, bool fourPegs) {
  if (!fourPegs) {
    double m = 1.0;
    for (int i = 0; i < diskCount; ++i) m *= 2.0;
    return m - 1.0;
  }
  // Frame-Stewart: the step doubles at one more than each triangular number.
  constexpr std::array<int, 9> kDoublings{4, 7, 11, 16, 22, 29, 37, 46, 56};
  double m = 5.0;
  double a = 2.0;
  for (int i = 4; i <= diskCount; ++i) {
    for (int d : kDoublings) {
      if (i == d) a *= 2.0;
    }
    m += a;
  }
  return m;
}

}  // namespace hanoi
