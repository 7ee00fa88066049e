#pragma once
#include <string>

namespace hanoi {

class MoveList;

// What the puzzle's handlers need from the window: the settings they read and
// the outputs they write. The window implements it; tests pass a recorder.
class BoardHost {
 public:
  virtual ~BoardHost() = default;
  virtual int diskCountSetting() = 0;        // position of UpDown1 (may adopt typed text)
  virtual bool fourPegsChosen() const = 0;   // R2 chosen
  virtual int boardWidth() const = 0;        // PB1 width
  virtual int boardHeight() const = 0;       // PB1 height
  virtual MoveList& moveList() = 0;          // lb2
  virtual void setMinStepsText(const std::string& text) = 0;  // L7
  virtual void setStepsText(const std::string& text) = 0;     // p2L5
  virtual void setPercentText(const std::string& text) = 0;   // L9
  virtual void repaint() = 0;                // PB1Paint: full repaint
  // Decimal separator for the statistics texts (the user's locale in the window).
  virtual std::string decimalSeparator() const = 0;
};

}  // namespace hanoi
