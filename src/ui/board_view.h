#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <bitset>

#include "core/puzzle_state.h"
#include "render/canvas.h"

namespace hanoi {

// The board area PB1. It keeps the picture it shows in an image of its own
// (the on-screen canvas): full repaints and animation frames are copied into
// it, and the direct playback draws on it. Its paint event only shows that
// image.
//
// The direct playback is deferred: a move only marks the two slots it touched,
// and flushDirect() draws them when the picture is about to be seen. Each slot
// then gets the last thing drawn there (the eraser strip if the disk left it,
// the disk if one arrived), which is exactly what drawing every move in turn
// leaves on the screen, at a fraction of the cost of a fast run.
class BoardView : public QWidget {
  Q_OBJECT
 public:
  explicit BoardView(QWidget* parent);

  QImage& screen() { return screen_; }
  Canvas& screenCanvas() { return canvas_; }

  void markDirectMove(bool fourPegs, int from, int fromSlot, int to, int toSlot);
  // Draws the pending direct moves onto the screen image; returns the changed area.
  QRect flushDirect(const PuzzleState& s, const QImage& strip, int baseLine);
  void dropDirect();  // a full picture replaces whatever was pending
  bool directPending() const { return pending_; }
  bool directFourPegs() const { return directFourPegs_; }

 signals:
  void mouseDown(int x);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage screen_;
  Canvas canvas_;
  bool pending_ = false;
  bool directFourPegs_ = false;
  std::array<std::bitset<kPegSlots>, kPegRows> erased_{}, touched_{};
};

}  // namespace hanoi
