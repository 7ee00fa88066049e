#pragma once
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <memory>

#include "core/puzzle_state.h"
#include "render/canvas.h"

namespace hanoi {

// Colour of disk d as 0xRRGGBB: p = (d * colorStep) mod 256, (255 - p, 255 - p, p).
unsigned DiskColor(int disk, int colorStep);

// The board painter: owns BackBuffer (W x H) and the two eraser strips, each
// created all white when the window is first activated, and BackBuffer's
// canvas, whose pen, brush and font persist between drawings.
class BoardPainter {
 public:
  BoardPainter(int width, int height, int dpi = 96);
  // The canvas points into this object's own bitmap.
  BoardPainter(const BoardPainter&) = delete;
  BoardPainter& operator=(const BoardPainter&) = delete;
  ~BoardPainter();  // defined where FrameKey is complete

  // Full repaint, steps 1-8: recomputes s.DiskHeight and draws into BackBuffer.
  // Step 9, the copy to the screen, is presentTo().
  void PB1Paint(PuzzleState& s, bool fourPegs);

  // One animation frame: the board with the disk in `slot` of `peg` drawn
  // centred at x with its top edge at y = H - 120 - h. Returns the part of
  // BackBuffer that differs from what it held before (the whole bitmap unless
  // only the displaced disk moved since the previous frame). The previous
  // frame counts only if nothing else was drawn or set on backCanvas() since.
  QRect DrawFrame(const PuzzleState& s, bool fourPegs, int peg, int slot, int x, int h);

  // Copy `area` of BackBuffer (all of it when empty) to the screen canvas.
  void presentTo(Canvas& screen, const QRect& area = QRect()) const;

  const QImage& BackBuffer() const { return back_; }
  const QImage& EraserStrip3() const { return strip3_; }
  const QImage& EraserStrip4() const { return strip4_; }
  const QImage& eraserStrip(bool fourPegs) const { return fourPegs ? strip4_ : strip3_; }
  Canvas& backCanvas() { return canvas_; }
  int width() const { return back_.width(); }
  int height() const { return back_.height(); }

 private:
  QImage back_, strip3_, strip4_;
  Canvas canvas_;
  // What the last frame drew, to redraw only the displaced disk's path when
  // nothing else changed.
  struct FrameKey;
  std::unique_ptr<FrameKey> last_;
  FrameKey keyFor(const PuzzleState& s, bool fourPegs, int peg, int slot, int x, int h) const;
  void drawBoard(const PuzzleState& s, bool fourPegs, bool frame, int movingPeg, int movingSlot,
                 int x, int h);
};

// The direct playback's drawing on the screen canvas: erase slot `fromSlot` of
// peg `from` with the layout's eraser strip stretched over it, then draw disk d
// in slot `toSlot` of peg `to`. The screen canvas's pen is never changed.
void eraseSlot(Canvas& screen, const QImage& strip, bool fourPegs, int boardWidth, int baseLine,
               int diskHeight, int peg, int slot);
void drawDiskInSlot(Canvas& screen, bool fourPegs, int boardWidth, int baseLine, int diskHeight,
                    int diskWidthStep, int colorStep, int peg, int slot, int disk);

}  // namespace hanoi
