// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// What the board shows: animation frames are whole pictures shown at once, and
// a repaint the platform asks for redraws the board from the state, in a run too.
#include <QCheckBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>

#include "gui_fixture.h"
#include "ui/board_view.h"

namespace hanoi::test {
namespace {

class BoardRepaint : public WindowTest {
 protected:
  // The board as a fresh painter draws the state now.
  QImage fullRepaintOf(const PuzzleState& state) {
    BoardPainter reference(815, 684);
    reference.paintFull(state);
    return reference.BackBuffer().copy();
  }
};

// Watches the board's paint events: each frame must repaint the whole board
// from a screen image equal to the whole BackBuffer.
class PaintWatch : public QObject {
 public:
  PaintWatch(MainWindow& w) : w_(w), board_(control<BoardView>(w, "PB1")) { board_->installEventFilter(this); }
  int paints = 0;
  int partial = 0;
  int stale = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    ++paints;
    if (static_cast<QPaintEvent*>(e)->rect() != board_->rect()) ++partial;
    if (w_.backBuffer() == nullptr || board_->screen() != *w_.backBuffer()) ++stale;
    return false;
  }

 private:
  MainWindow& w_;
  BoardView* board_;
};

// Frames of one move (rise, slide, drop, each with both ends) on the stock
// board: q = 203, DH = 18, lift 38, top = n * 18 + 38.
int framesOf(int n, int from, int to, int fromCount, int toCount) {
  const int dh = 18, top = n * dh + 2 * dh + 2, q = 203;
  return (top - fromCount * dh + 1) + (std::abs(to - from) * q + 1) + (top - (toCount + 1) * dh + 1);
}

TEST_F(BoardRepaint, EveryAnimationFrameShowsTheWholeBoard) {
  setDisks(3);
  delayEdit()->setText(QStringLiteral("0"));
  animateCheck()->setChecked(true);
  // The first two moves of three disks: A to C, then A to B.
  const int frames = framesOf(3, 1, 3, 3, 0) + framesOf(3, 1, 2, 2, 0);
  w().setPassHook([&] {
    if (s().game.MoveCount >= 2 && !s().SolverIdle()) clickSolve();  // "Стоп"
  });
  PaintWatch watch(w());
  solveToEnd();
  ASSERT_EQ(s().game.MoveCount, 2);
  // Every frame is one synchronous paint of the whole board; the few others
  // (the reset's and the finish's repaints) are whole pictures too.
  EXPECT_GE(watch.paints, frames);
  EXPECT_LE(watch.paints, frames + 8);
  EXPECT_EQ(watch.partial, 0);
  EXPECT_EQ(watch.stale, 0);
}

TEST_F(BoardRepaint, ExposureDuringARunRepaintsFromTheStateWithTheSelection) {
  setDisks(5);
  delayEdit()->setText(QStringLiteral("0"));
  boardClick(203);  // a selection on A, pending through the run
  ASSERT_TRUE(s().selection.PegSelected);
  QImage shown, expected;
  bool exposed = false;
  w().setPassHook([&] {
    if (exposed || !s().run.running() || s().game.MoveCount < 11) return;
    exposed = true;
    // The window is hidden and shown again: the platform asks for a repaint.
    w().hide();
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    shown = boardView()->screen().copy();
    expected = fullRepaintOf(s());
  });
  solveToEnd();
  ASSERT_FALSE(shown.isNull());
  // The outline surrounds A's current top disk; no trace of the moves' drawing
  // is left. (Rows below the base hold the letters, drawn by the same code.)
  EXPECT_EQ(shown.copy(0, 0, 815, 586), expected.copy(0, 0, 815, 586));
}

TEST_F(BoardRepaint, ExposureWhileIdleShowsTheStateNotAStalePicture) {
  boardClick(203);
  // Something drew over the screen image behind the program's back.
  boardView()->screen().fill(Qt::red);
  w().hide();
  w().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
  EXPECT_EQ(boardView()->screen().copy(0, 0, 815, 586), fullRepaintOf(s()).copy(0, 0, 815, 586));
}

}  // namespace
}  // namespace hanoi::test
