// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <string>

#include "core/game.h"
#include "core/selection.h"

namespace hanoi {

// The position as a screen reader reads it: each peg in play by its letter,
// its disks from the bottom up by size (1 = the smallest disk), «пусто» for an
// empty peg, pegs separated by "; "; then, while a move by hand waits for its
// second choice, the peg chosen to take from. Five disks after the first move
// A→C: «A: 5 4 3 2; B: пусто; C: 1»; with peg A chosen next:
// «A: 5 4 3 2; B: пусто; C: 1; выбран пруток A». UTF-8.
//
// Any state gives some text and nothing outside the peg table is read, however
// odd the counts in it.
std::string boardDescription(const Game& g, const Selection& sel, int pegsInPlay);

}  // namespace hanoi
