#pragma once
#include <string>

#include "core/constants.h"
#include "core/peg_layout.h"

namespace hanoi {

class MoveList;

// What the puzzle's handlers read when they run: the peg-count mode, the
// board's size and the decimal separator of the statistics texts.
struct BoardSettings {
  bool fourPegs = false;
  int width = kStockBoardWidth;
  int height = kStockBoardHeight;
  std::string decimalSep = ".";

  const PegLayout& layout() const { return layoutFor(fourPegs); }
};

// The four value labels of the settings column.
enum class StatLabel { MinSteps, Steps, Time, Percent };

// Where the puzzle's handlers write: the move list, the value labels and the
// board. The window implements it; tests pass a recorder.
class BoardHost {
 public:
  virtual ~BoardHost() = default;
  virtual MoveList& moveList() = 0;
  virtual void setLabel(StatLabel which, const std::string& text) = 0;
  virtual void repaint() = 0;  // a full repaint of the board
};

}  // namespace hanoi
