// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The window on a screen whose scale changes under it, as when it is moved to
// another screen: the board is drawn again at the new scale.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>

#include "core/board_geometry.h"
#include "gui_fixture.h"
#include "render/render_support.h"
#include "ui/board_view.h"

namespace hanoi::test {
namespace {

class WindowScale : public WindowTest {
 protected:
  void TearDown() override {
    setScreenScale(1);
    WindowTest::TearDown();
  }
  void setScreenScale(int k) {
    QHighDpiScaling::setScreenFactor(w().screen(), k);
    // The platform repaints a window whose screen changed.
    boardView()->update();
  }
  // The letters' cells of the board's state, with room for their ink.
  std::vector<QRect> letterCells() {
    const BoardGeometry g(s().metrics);
    std::vector<QRect> cells;
    for (int i = 1; i <= g.layout().pegs; ++i)
      cells.emplace_back(static_cast<int>(g.letter(i).x) - 4, static_cast<int>(g.letter(i).y) - 4, 32, 40);
    return cells;
  }
};

TEST_F(WindowScale, TheBoardFollowsTheScaleOfItsScreen) {
  setDisks(6);
  const QImage one = boardView()->screen().copy();
  ASSERT_EQ(boardView()->scale(), 1);

  setScreenScale(2);
  QTRY_COMPARE_WITH_TIMEOUT(boardView()->scale(), 2, 5000);
  EXPECT_EQ(boardView()->size(), QSize(kStockBoardWidth, kStockBoardHeight));  // logical pixels
  ASSERT_NE(w().backBuffer(), nullptr);
  EXPECT_EQ(*w().backBuffer(), boardView()->screen());
  EXPECT_TRUE(IsBlownUp(boardView()->screen(), one, 2, letterCells()));

  // The game goes on at the new scale: a click on a peg chooses its top disk.
  boardClick(203);
  ASSERT_TRUE(s().selection.PegSelected);
  BoardPainter ref(kStockBoardWidth, kStockBoardHeight);
  ref.paintFull(s());
  EXPECT_TRUE(IsBlownUp(boardView()->screen(), ref.BackBuffer(), 2, letterCells()));

  setScreenScale(1);
  QTRY_COMPARE_WITH_TIMEOUT(boardView()->scale(), 1, 5000);
  EXPECT_TRUE(IsBlownUp(boardView()->screen(), ref.BackBuffer(), 1, letterCells()));
}

}  // namespace
}  // namespace hanoi::test
