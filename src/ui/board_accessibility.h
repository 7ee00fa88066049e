#pragma once
#include "core/puzzle_state.h"

class QWidget;

namespace hanoi {

// Names the board «Доска» for screen readers and describes the position on it
// (see boardDescription). Cheap when nothing moved: the widget is only told,
// and a reader only notified, when the text changes.
void describeBoard(QWidget* board, const PuzzleState& s, int pegsInPlay);

}  // namespace hanoi
