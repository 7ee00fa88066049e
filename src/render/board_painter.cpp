// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "render/board_painter.h"

#include <algorithm>
#include <climits>

#include "core/constants.h"
#include "core/peg_layout.h"

namespace hanoi {

namespace {

constexpr int kSelectionPenWidth = 2;

// Board arithmetic is done in 64 bits and handed to the canvas saturated, so
// absurd state values cannot overflow; the canvas clips whatever it gets.
int sat(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

QImage whiteBitmap(int w, int h) {
  QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  img.fill(0xFFFFFFFFu);
  return img;
}

// The eraser strip: white with the peg's shaft W0 - 4 .. W0 + 4 from its left
// edge; the shaft's top and bottom edges fall outside, so every row is alike.
QImage makeEraserStrip(const PegLayout& lay, int scale) {
  QImage img = whiteBitmap(lay.eraserWidth() * scale, kEraserHeight * scale);
  Canvas c(&img, 96, 0x000000, scale);
  c.setBrushColor(kPegColor);
  c.rectangle(lay.w0 - kPegHalfLeft, -1, lay.w0 + kPegHalfLeft + 1, kEraserHeight + 2);
  return img;
}

const QString& letterOf(int peg) {
  static const QString letters[] = {QString(QChar(pegLetter(1))), QString(QChar(pegLetter(2))),
                                    QString(QChar(pegLetter(3))), QString(QChar(pegLetter(4)))};
  return letters[std::clamp(peg, 1, kPegRows) - 1];
}

}  // namespace

unsigned DiskColor(int disk, int colorStep) {
  // Low 8 bits of the product: its value mod 256 for the non-negative
  // products of real disks.
  const auto p =
      static_cast<unsigned>(static_cast<unsigned long long>(static_cast<long long>(disk) * colorStep) & 0xFFu);
  return ((255u - p) << 16) | ((255u - p) << 8) | p;
}

BoardPainter::BoardPainter(int width, int height, int dpi, unsigned textColor, int scale)
    : back_(whiteBitmap(width * std::max(scale, 1), height * std::max(scale, 1))),
      strip3_(makeEraserStrip(kThreePegs, std::max(scale, 1))),
      strip4_(makeEraserStrip(kFourPegs, std::max(scale, 1))),
      canvas_(&back_, dpi, textColor, std::max(scale, 1)) {}

void BoardPainter::paintFull(const PuzzleState& s) {
  canvas_.setFont(QString::fromLatin1(kFontName), kLetterPointSize);
  drawBoard(s, BoardGeometry(s.metrics), false, 0, 0, 0, 0);
}

void BoardPainter::DrawFrame(const PuzzleState& s, const BoardGeometry& g, int peg, int slot, int x, int h) {
  drawBoard(s, g, true, peg, slot, x, h);
}

void BoardPainter::drawBoard(const PuzzleState& s, const BoardGeometry& g, bool frame, int movingPeg, int movingSlot,
                             int x, int h) {
  const PegLayout& layout = g.layout();
  const Game& game = s.game;
  const Selection& sel = s.selection;
  const int n = std::clamp(game.DiskCount, 0, kPegSlots - 1);
  Canvas& c = canvas_;
  const auto rect = [&c](const Box& b) { c.rectangle(sat(b.x1), sat(b.y1), sat(b.x2), sat(b.y2)); };

  // Field: a frame clears everything with whatever pen the last drawing left;
  // a full repaint clears down to H - 69 in white and then takes the black pen.
  c.setBrushColor(kFieldColor);
  if (frame) {
    rect(g.frameClear());
  } else {
    c.setPenColor(kFieldColor);
    rect(g.fieldClear());
    c.setPenColor(kOutlineColor);
  }

  const Box base = g.base();
  c.setBrushColor(kBaseColor);
  c.roundRect(sat(base.x1), sat(base.y1), sat(base.x2), sat(base.y2), kBaseCorner, kBaseCorner);

  c.setBrushColor(kPegColor);
  for (int i = 1; i <= layout.pegs; ++i) rect(g.peg(i, n));

  c.setBrushClear();
  for (int i = 1; i <= layout.pegs; ++i) {
    const Point at = g.letter(i);
    c.textOut(sat(at.x), sat(at.y), letterOf(i));
  }

  for (int i = 1; i <= layout.pegs; ++i) {
    const auto& row = game.peg(i);
    const int count = slotsOf(row);
    for (int k = 1; k <= count; ++k) {
      const int d = row[static_cast<unsigned>(k)];
      c.setBrushColor(DiskColor(d, s.metrics.ColorStep));
      rect(frame && i == movingPeg && k == movingSlot ? g.diskAt(x, h, d) : g.disk(i, k, d));
    }
  }

  // The chosen peg's top disk (slot 0 of an empty peg, whose count 0 reads as
  // disk 0); a peg not in play in this layout gets no outline.
  if (sel.PegSelected && layout.inPlay(sel.SourcePeg)) {
    const auto& row = game.peg(sel.SourcePeg);
    const int k = slotsOf(row);
    c.setBrushClear();
    c.setPenColor(kOutlineColor);
    c.setPenWidth(kSelectionPenWidth);
    rect(g.selection(sel.SourcePeg, k, row[static_cast<unsigned>(k)]));
    c.setPenWidth(1);
  }
}

void eraseSlot(Canvas& screen, const QImage& strip, const BoardGeometry& g, int peg, int slot) {
  const Box b = g.eraser(peg, slot);
  screen.stretchDraw(sat(b.x1), sat(b.y1), sat(b.x2), sat(b.y2), strip);
}

void drawDiskInSlot(Canvas& screen, const BoardGeometry& g, int colorStep, int peg, int slot, int disk) {
  const Box b = g.disk(peg, slot, disk);
  screen.setBrushColor(DiskColor(disk, colorStep));
  screen.rectangle(sat(b.x1), sat(b.y1), sat(b.x2), sat(b.y2));
}

}  // namespace hanoi
