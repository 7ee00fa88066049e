#pragma once
#include <cstdint>
#include <string>

namespace hanoi {

// The statistics texts. Each takes the decimal separator so tests can pin it;
// the window passes localeDecimalSeparator().
std::string minStepsText(double minMoves, const std::string& sep);                         // L7
std::string stepsText(std::int64_t moveCount);                                             // p2L5
std::string percentText(std::int64_t moveCount, double minMoves, const std::string& sep);  // L9
std::string secondsText(std::int64_t elapsedMs, const std::string& sep);                   // L4

// MinMoves for n disks: 2^n - 1 with three pegs, the Frame-Stewart number with four.
double minMovesFor(int diskCount, bool fourPegs);

}  // namespace hanoi
