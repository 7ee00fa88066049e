#pragma once
#include <string>

#include "core/puzzle_state.h"

namespace hanoi {

// The position as a screen reader reads it: each peg in play by its letter,
// its disks from the bottom up by size (1 = the smallest disk), «пусто» for an
// empty peg, pegs separated by "; ". Five disks after the first move A→C:
// «A: 5 4 3 2; B: пусто; C: 1». UTF-8.
//
// Any state gives some text and nothing outside the peg table is read, however
// odd the counts in it.
std::string boardDescription(const PuzzleState& s, int pegsInPlay);

}  // namespace hanoi
