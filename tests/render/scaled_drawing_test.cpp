// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Drawing at a scale above 1: the scale-1 picture with each pixel a k x k
// square, but for the peg letters, which are drawn at the device's resolution.
#include <gtest/gtest.h>
#include <QRect>
#include <vector>

#include "core/board_geometry.h"
#include "core/constants.h"
#include "core/tower.h"
#include "render/board_painter.h"
#include "render/canvas.h"
#include "render/render_support.h"

namespace hanoi::test {
namespace {

constexpr int W = kStockBoardWidth, H = kStockBoardHeight;

// The cells of the peg letters, with room for the ink beyond them.
std::vector<QRect> letterCells(const PuzzleState& s) {
  const BoardGeometry g(s.metrics);
  std::vector<QRect> cells;
  for (int i = 1; i <= g.layout().pegs; ++i) {
    const Point at = g.letter(i);
    cells.emplace_back(static_cast<int>(at.x) - 4, static_cast<int>(at.y) - 4, 32, 40);
  }
  return cells;
}

struct BoardCase {
  int disks;
  bool four;
  bool selected;
  int scale;
};

class ScaledBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(ScaledBoard, FullRepaintIsTheScaleOnePictureBlownUpOutsideTheLetters) {
  const BoardCase c = GetParam();
  PuzzleState s = towerOnA(c.disks, c.four);
  s.selection.PegSelected = c.selected;
  s.selection.SourcePeg = 1;
  BoardPainter one(W, H), scaled(W, H, 96, 0x000000, c.scale);
  one.paintFull(s);
  scaled.paintFull(s);
  EXPECT_EQ(scaled.width(), W);
  EXPECT_EQ(scaled.height(), H);
  EXPECT_TRUE(IsBlownUp(scaled.BackBuffer(), one.BackBuffer(), c.scale, letterCells(s)));
  EXPECT_TRUE(IsBlownUp(scaled.EraserStrip3(), one.EraserStrip3(), c.scale));
  EXPECT_TRUE(IsBlownUp(scaled.EraserStrip4(), one.EraserStrip4(), c.scale));
}

TEST_P(ScaledBoard, AnimationFramesStepOneLogicalPixel) {
  const BoardCase c = GetParam();
  PuzzleState s = towerOnA(c.disks, c.four);
  moveTopDisk(s.game, 1, 3, VacatedSlot::Keep);
  const BoardGeometry g(s.metrics);
  BoardPainter one(W, H), scaled(W, H, 96, 0x000000, c.scale);
  one.paintFull(s);
  scaled.paintFull(s);
  // Neighbouring frames, one logical pixel apart: each the scale-1 frame blown up.
  for (const int x : {400, 401}) {
    one.DrawFrame(s, g, 3, 1, x, 200);
    scaled.DrawFrame(s, g, 3, 1, x, 200);
    EXPECT_TRUE(IsBlownUp(scaled.BackBuffer(), one.BackBuffer(), c.scale, letterCells(s))) << "x " << x;
  }
}

TEST_P(ScaledBoard, DirectMovesOnTheScreenAreTheScaleOneMovesBlownUp) {
  const BoardCase c = GetParam();
  PuzzleState s = towerOnA(c.disks, c.four);
  const BoardGeometry g(s.metrics);
  BoardPainter one(W, H), scaled(W, H, 96, 0x000000, c.scale);
  QImage screenOne = filled(W, H, kWhite), screenScaled = filled(W * c.scale, H * c.scale, kWhite);
  Canvas canvasOne(&screenOne), canvasScaled(&screenScaled, 96, 0x000000, c.scale);
  one.paintFull(s);
  scaled.paintFull(s);
  one.presentTo(canvasOne);
  scaled.presentTo(canvasScaled);
  // The top disk of A to C, drawn as the direct playback draws it.
  const int top = slotsOf(s.game.peg(1)), disk = s.game.peg(1)[static_cast<unsigned>(top)];
  for (Canvas* canvas : {&canvasOne, &canvasScaled}) {
    const BoardPainter& p = canvas == &canvasOne ? one : scaled;
    eraseSlot(*canvas, p.eraserStrip(g.layout()), g, 1, top);
    drawDiskInSlot(*canvas, g, s.metrics.ColorStep, 3, 1, disk);
  }
  EXPECT_NE(screenOne, one.BackBuffer());  // the moves did draw
  EXPECT_TRUE(IsBlownUp(screenScaled, screenOne, c.scale, letterCells(s)));
}

TEST_P(ScaledBoard, LettersAreDrawnAtTheDevicesResolution) {
  const BoardCase c = GetParam();
  const PuzzleState s = towerOnA(c.disks, c.four);
  BoardPainter one(W, H), scaled(W, H, 96, 0x000000, c.scale);
  one.paintFull(s);
  scaled.paintFull(s);
  const int k = c.scale;
  for (const QRect& cell : letterCells(s)) {
    const QRect device(cell.topLeft() * k, cell.size() * k);
    // Ink where the scale-1 letter has it, and finer than a k x k square somewhere.
    ASSERT_TRUE(anyDark(one.BackBuffer(), cell));
    EXPECT_TRUE(anyDark(scaled.BackBuffer(), device));
    bool finer = false;
    for (int y = device.top(); y <= device.bottom() && !finer; y += k)
      for (int x = device.left(); x <= device.right() && !finer; x += k)
        for (int i = 0; i < k * k && !finer; ++i)
          finer = rgbAt(scaled.BackBuffer(), x + i % k, y + i / k) != rgbAt(scaled.BackBuffer(), x, y);
    EXPECT_TRUE(finer) << "the letter at (" << cell.x() << ", " << cell.y() << ") is a blown-up bitmap";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledBoard,
                         ::testing::Values(BoardCase{5, false, false, 2}, BoardCase{5, false, true, 2},
                                           BoardCase{36, true, true, 2}, BoardCase{7, true, false, 3}));

// The canvas's own rules at scale 2: each drawing, clipped or stretched, is
// the scale-1 one blown up.
TEST(ScaledCanvas, EveryDrawingIsTheScaleOneDrawingBlownUp) {
  constexpr int k = 2;
  QImage small = filled(60, 40, kWhite), big = filled(120, 80, kWhite);
  Canvas a(&small), b(&big, 96, 0x000000, k);
  QImage bitmap = filled(7, 5, 0x123456);
  bitmap.setPixel(1, 2, 0xFFABCDEF);
  bitmap.setPixel(5, 3, 0xFF000000);
  const QImage bitmapBig = blownUp(bitmap, k);
  for (Canvas* c : {&a, &b}) {
    c->setPenWidth(2);
    c->setBrushColor(0x80C0C0);
    c->rectangle(3, 3, 20, 15);  // the 2-pixel pen lies one pixel outside too
    c->setPenWidth(1);
    c->setBrushColor(0xC0C080);
    c->roundRect(22, 2, 58, 18, 20, 20);
    c->setCacheEnabled(false);
    c->roundRect(22, 20, 50, 30, 10, 10);
    c->setCacheEnabled(true);
    c->setClip(QRect(5, 20, 10, 10));
    c->draw(2, 18, c == &a ? bitmap : bitmapBig);
    c->setClip(QRect());
    c->stretchDraw(40, 31, 59, 39, c == &a ? bitmap : bitmapBig);  // wider and taller
    c->stretchDraw(30, 31, 34, 33, c == &a ? bitmap : bitmapBig);  // narrower and lower
    c->copyRect(c == &a ? bitmap : bitmapBig, QRect(0, 0, 3, 3));
    c->rectangle(-5, 35, 3, 60);  // cut at the image's edges
  }
  EXPECT_TRUE(IsBlownUp(big, small, k));
}

}  // namespace
}  // namespace hanoi::test
