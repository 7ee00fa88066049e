#pragma once
#include "core/puzzle_state.h"

class QLabel;
class QWidget;

namespace hanoi {

// Names the board «Доска» for screen readers and describes the position on it
// (see boardDescription), in the layout of the state's board metrics. Cheap
// when nothing moved: the widget is only told, and a reader only notified,
// when the text changes. True when it changed.
bool describeBoard(QWidget* board, const PuzzleState& s);

// Makes a screen reader read a value label together with its caption (the
// value is labelled by the caption). Both must share a parent.
void labelValue(QLabel* caption, QLabel* value);

}  // namespace hanoi
