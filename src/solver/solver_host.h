#pragma once
#include <cstdint>
#include <string>

#include "core/board_host.h"
#include "core/puzzle_state.h"

namespace hanoi {

// Everything a solve run needs from the window besides the board's own
// outputs. The window implements it; tests pass a recording host.
class SolverHost : public BoardHost {
 public:
  virtual bool animateChecked() = 0;   // CB1
  virtual bool listChecked() = 0;      // c12
  virtual int delaySetting() = 0;      // UpDown2 position (may adopt typed text)
  virtual void setSolveCaption(const std::string& caption) = 0;  // Button2
  virtual void setSecondsText(const std::string& text) = 0;      // L4

  // One animation frame (DrawFrame) shown on the screen at once, without
  // processing messages.
  virtual void drawFrame(const PuzzleState& s, bool fourPegs, int peg, int slot, int x, int h) = 0;
  // The direct playback of one move on the screen: erase slot fromSlot of
  // `from`, draw `disk` in slot toSlot of `to`.
  virtual void drawDirectMove(const PuzzleState& s, bool fourPegs, int from, int fromSlot, int to,
                              int toSlot, int disk) = 0;
  // Process pending window messages; other handlers may run inside.
  virtual void pump() = 0;
  // Millisecond tick counter and blocking pause.
  virtual std::uint64_t tickCount() = 0;
  virtual void pause(int ms) = 0;
};

}  // namespace hanoi
