// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QImage>
#include <cstdint>

#include "core/board_geometry.h"
#include "core/peg_layout.h"
#include "core/puzzle_state.h"
#include "render/canvas.h"

namespace hanoi {

// Colour of disk d as 0xRRGGBB: p = (d * colorStep) mod 256, (255 - p, 255 - p, p).
unsigned DiskColor(int disk, int colorStep);

// The board painter: owns BackBuffer (W x H) and the two eraser strips, each
// created all white when the window is first activated, and BackBuffer's
// canvas, whose pen, brush and font persist between drawings. BackBuffer,
// DrawFrame, DiskColor and EraserStrip3/4 keep the program's own names; the
// painter's other members are named as the rest of the code (docs/DEVELOPING.md, "Names").
class BoardPainter {
 public:
  // textColor: the system's window-text colour, which the peg letters take.
  // At a scale above 1 every bitmap holds scale x scale device pixels for
  // each logical pixel of the board (see Canvas).
  BoardPainter(int width, int height, int dpi = 96, unsigned textColor = 0x000000, int scale = 1);
  // The canvas points into this object's own bitmap.
  BoardPainter(const BoardPainter&) = delete;
  BoardPainter& operator=(const BoardPainter&) = delete;

  // The full repaint into BackBuffer, in the layout and sizes of the state's
  // board metrics; copying it to the screen is the caller's job (presentTo).
  void paintFull(const PuzzleState& s);

  // One animation frame in the run's geometry: the whole board redrawn with
  // the disk in `slot` of `peg` centred at x with its top edge h pixels above
  // the base's top edge (y = H - kBaseOffset - h).
  void DrawFrame(const PuzzleState& s, const BoardGeometry& g, int peg, int slot, int x, int h);

  // Copies the whole of BackBuffer to the screen canvas at (0, 0).
  void presentTo(Canvas& screen) const { screen.draw(0, 0, back_); }

  const QImage& BackBuffer() const { return back_; }
  const QImage& eraserStrip(const PegLayout& layout) const { return layout.pegs == 4 ? strip4_ : strip3_; }

  // For tests only: each strip by its layout, BackBuffer's canvas and size.
  const QImage& EraserStrip3() const { return strip3_; }
  const QImage& EraserStrip4() const { return strip4_; }
  Canvas& backCanvas() { return canvas_; }
  int width() const { return back_.width() / canvas_.scale(); }
  int height() const { return back_.height() / canvas_.scale(); }
  int scale() const { return canvas_.scale(); }

 private:
  void drawBoard(const PuzzleState& s, const BoardGeometry& g, bool frame, int movingPeg, int movingSlot, int x, int h);
  QImage back_, strip3_, strip4_;
  Canvas canvas_;
};

// The direct playback's drawing on the screen canvas, whose pen is never
// changed: the layout's eraser strip stretched over a vacated slot, and a
// disk drawn in its slot.
void eraseSlot(Canvas& screen, const QImage& strip, const BoardGeometry& g, int peg, int slot);
void drawDiskInSlot(Canvas& screen, const BoardGeometry& g, int colorStep, int peg, int slot, int disk);

}  // namespace hanoi
