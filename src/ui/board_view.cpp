// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/board_view.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/peg_layout.h"
#include "render/board_painter.h"
#include "ui/window_keys.h"

namespace hanoi {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent), screen_(kStockBoardWidth, kStockBoardHeight, QImage::Format_RGB32), canvas_(&screen_) {
  screen_.fill(Qt::white);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
  setFocusPolicy(Qt::TabFocus);
}

namespace {
QRect areaOf(const Box& b) {
  return QRect(QPoint(static_cast<int>(b.x1), static_cast<int>(b.y1)),
               QPoint(static_cast<int>(b.x2 - 1), static_cast<int>(b.y2 - 1)));
}
}  // namespace

void BoardView::noteShown(const Game& g, int pegs) {
  for (int p = 1; p <= kPegRows; ++p) {
    auto& shown = shown_[static_cast<unsigned>(p - 1)];
    shown.fill(0);
    if (p > pegs) continue;
    const auto& row = g.peg(p);
    const int count = slotsOf(row);
    for (int k = 1; k <= count; ++k) shown[static_cast<unsigned>(k)] = row[static_cast<unsigned>(k)];
  }
  erased_.fill(0);
  touched_.fill(0);
}

void BoardView::pictureShown(const PuzzleState& s) {
  const PegLayout& layout = s.metrics.layout();
  hearsEachDirectMove_ = s.selection.PegSelected && layout.inPlay(s.selection.SourcePeg);
  noteShown(s.game, layout.pegs);
}

QRect BoardView::flushDirect(const PuzzleState& s, const BoardGeometry& g, const QImage& strip) {
  const int pegs = g.layout().pegs;
  const Game& game = s.game;
  // Which slots to erase and which to draw a disk in: from the marks, or
  // from the table against what is shown.
  std::array<std::uint64_t, kPegRows> erase{}, draw{};
  for (int p = 1; p <= pegs; ++p) {
    const auto i = static_cast<unsigned>(p - 1);
    const auto& row = game.peg(p);
    const int count = slotsOf(row);
    if (hearsEachDirectMove_) {
      erase[i] = erased_[i];
      draw[i] = touched_[i] & ((std::uint64_t{1} << (count + 1)) - 2);  // slots 1..count
      continue;
    }
    const auto& shown = shown_[i];
    for (int k = 1; k < kPegSlots; ++k) {
      const std::int32_t want = k <= count ? row[static_cast<unsigned>(k)] : 0;
      if (want == shown[static_cast<unsigned>(k)]) continue;
      if (shown[static_cast<unsigned>(k)] != 0) erase[i] |= std::uint64_t{1} << k;
      if (want != 0) draw[i] |= std::uint64_t{1} << k;
    }
  }
  // Erasures first, then the disks: an eraser band and a disk of another slot
  // never overlap, so this order gives what the moves drew one after another.
  QRect changed;
  for (int p = 1; p <= pegs; ++p) {
    for (int k = 0; k < kPegSlots; ++k) {
      if (!(erase[static_cast<unsigned>(p - 1)] >> k & 1U)) continue;
      eraseSlot(canvas_, strip, g, p, k);
      changed |= areaOf(g.eraser(p, k));
    }
  }
  for (int p = 1; p <= pegs; ++p) {
    for (int k = 1; k < kPegSlots; ++k) {
      if (!(draw[static_cast<unsigned>(p - 1)] >> k & 1U)) continue;
      const int d = game.peg(p)[static_cast<unsigned>(k)];
      drawDiskInSlot(canvas_, g, s.metrics.ColorStep, p, k, d);
      changed |= areaOf(g.disk(p, k, d));
    }
  }
  noteShown(game, pegs);
  return changed & screen_.rect();
}

void BoardView::setScale(int scale) {
  scale = std::max(scale, 1);
  screen_ = QImage(kStockBoardWidth * scale, kStockBoardHeight * scale, QImage::Format_RGB32);
  screen_.fill(Qt::white);
  canvas_ = Canvas(&screen_, 96, 0x000000, scale);
  shown_ = {};
  hearsEachDirectMove_ = false;
  erased_.fill(0);
  touched_.fill(0);
}

int BoardView::deviceScale() const { return std::max(1, qRound(devicePixelRatioF())); }

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  // At the device's scale a pixel of the image is one of the screen; a
  // picture of another scale, until it is redrawn, is stretched to fit.
  const int k = scale();
  p.drawImage(QRectF(r), screen_, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
  if (deviceScale() != k && !scaleChangeAsked_) {
    scaleChangeAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          scaleChangeAsked_ = false;
          if (deviceScale() != scale()) emit scaleChanged();
        },
        Qt::QueuedConnection);
  }
  if (hasFocus()) {
    // Drawn over the picture, never into it.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
  }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  const int peg = pegForKey(*event, nativeCodesAreXKeyCodes());
  if (peg == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (!event->isAutoRepeat()) emit pegKey(peg);  // a held key is one press
}

void BoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void BoardView::mousePressEvent(QMouseEvent* event) { emit mouseDown(event->position().toPoint().x()); }

// The second press of a double click is a click of its own.
void BoardView::mouseDoubleClickEvent(QMouseEvent* event) { emit mouseDown(event->position().toPoint().x()); }

}  // namespace hanoi
