// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include "core/puzzle_state.h"

class QWidget;

namespace hanoi {

// Names the board «Доска» for screen readers and describes the position on it
// (see boardDescription), in the layout of the state's board metrics. Cheap
// when nothing moved: the widget is only told, and a reader only notified,
// when the text changes. True when it changed.
bool describeBoard(QWidget* board, const PuzzleState& s);

}  // namespace hanoi
