// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QImage>
#include <QKeyEvent>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/board_geometry.h"
#include "core/constants.h"
#include "core/puzzle_state.h"
#include "render/canvas.h"

namespace hanoi {

// The board area. It keeps the picture it shows in an image of its own (the
// on-screen canvas): full repaints and animation frames are copied into it,
// and the direct playback draws on it. Its paint event shows that image.
//
// It takes the keyboard focus by Tab only, never by a click, so a mouse
// user's focus stays where it was. With the focus it shows a dotted frame
// over the picture and reports the digit keys 1-4 as presses on pegs A-D.
//
// The direct playback is deferred: flushDirect() draws the moves made since
// the last look when the picture is about to be seen, so that the screen then
// shows exactly what drawing every move in turn (the eraser strip over the
// slot a disk left, the disk in the slot it reached) would have left, at a
// fraction of the cost of a fast run. The view knows which disk it shows in
// each slot, so the board's table alone tells which slots changed: a slot
// whose disk went and came back looks as before, as the eraser's rows beyond
// the slot are plain field and peg. Only while a chosen disk's outline is on
// the screen do those rows matter; then every move marks the slots it
// touched.
class BoardView : public QWidget {
  Q_OBJECT
 public:
  explicit BoardView(QWidget* parent);

  QImage& screen() { return screen_; }
  Canvas& screenCanvas() { return canvas_; }
  // The screen image at a scale (device pixels per logical pixel), all white
  // until a picture comes; the painter's bitmaps must be at the same scale.
  void setScale(int scale);
  int scale() const { return canvas_.scale(); }
  // The whole scale of the screen the view is on: what the screen image should be at.
  int deviceScale() const;

  // Called once per move of a fast run: kept inline, and only a test of a
  // flag unless an outline is on the screen.
  void markDirectMove(int from, int fromSlot, int to, int toSlot) {
    if (!hearsEachDirectMove_) return;
    const auto f = static_cast<unsigned>(from - 1), t = static_cast<unsigned>(to - 1);
    if (f >= kPegRows || t >= kPegRows || static_cast<unsigned>(fromSlot) >= kPegSlots ||
        static_cast<unsigned>(toSlot) >= kPegSlots)
      return;
    erased_[f] |= std::uint64_t{1} << fromSlot;
    touched_[f] |= std::uint64_t{1} << fromSlot;
    touched_[t] |= std::uint64_t{1} << toSlot;
  }
  // Draws the direct moves made since the last picture or flush onto the
  // screen image, in the geometry the run plays in; returns the changed area.
  QRect flushDirect(const PuzzleState& s, const BoardGeometry& g, const QImage& strip);
  // A full picture of the state now fills the screen image.
  void pictureShown(const PuzzleState& s);
  // An outline is on the screen: the view must hear of every direct move.
  bool hearsEachDirectMove() const { return hearsEachDirectMove_; }

 signals:
  void mouseDown(int x);
  void pegKey(int peg);
  // The window went to a screen of another scale: the bitmaps must follow.
  void scaleChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  static constexpr int kFocusInset = 2;  // the focus frame, inside the board's edge

  // Records what the screen image shows once the pending moves are drawn.
  void noteShown(const Game& g, int pegs);

  QImage screen_;
  Canvas canvas_;
  // The disk the screen image shows in each slot, 0 for none.
  std::array<std::array<std::int32_t, kPegSlots>, kPegRows> shown_{};
  // A chosen disk's outline is on the screen: moves mark their slots.
  bool hearsEachDirectMove_ = false;
  bool scaleChangeAsked_ = false;
  // One bit per slot of each peg (38 slots fit in 64 bits).
  std::array<std::uint64_t, kPegRows> erased_{}, touched_{};
};

}  // namespace hanoi
