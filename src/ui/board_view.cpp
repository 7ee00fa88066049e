#include "ui/board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/peg_layout.h"
#include "render/board_painter.h"

namespace hanoi {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent),
      screen_(kStockBoardWidth, kStockBoardHeight, QImage::Format_RGB32),
      canvas_(&screen_) {
  screen_.fill(Qt::white);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
}

void BoardView::markDirectMove(bool fourPegs, int from, int fromSlot, int to, int toSlot) {
  if (from < 1 || from > kPegRows || to < 1 || to > kPegRows || fromSlot < 0 || toSlot < 0 ||
      fromSlot >= kPegSlots || toSlot >= kPegSlots)
    return;
  directFourPegs_ = fourPegs;
  erased_[static_cast<unsigned>(from - 1)].set(static_cast<unsigned>(fromSlot));
  touched_[static_cast<unsigned>(from - 1)].set(static_cast<unsigned>(fromSlot));
  touched_[static_cast<unsigned>(to - 1)].set(static_cast<unsigned>(toSlot));
  pending_ = true;
}

void BoardView::dropDirect() {
  for (auto& b : erased_) b.reset();
  for (auto& b : touched_) b.reset();
  pending_ = false;
}

QRect BoardView::flushDirect(const PuzzleState& s, const QImage& strip, int baseLine) {
  if (!pending_) return {};
  const PegLayout& lay = layoutFor(directFourPegs_);
  const int q = lay.spacing(width());
  const int dh = s.DiskHeight;
  QRect changed;
  // Erasures first, then the disks: an eraser band and a disk of another slot
  // never overlap, so this order gives what the moves drew one after another.
  for (int p = 1; p <= kPegRows; ++p) {
    const auto& er = erased_[static_cast<unsigned>(p - 1)];
    if (er.none()) continue;
    for (int k = 0; k < kPegSlots; ++k) {
      if (!er.test(static_cast<unsigned>(k))) continue;
      eraseSlot(canvas_, strip, directFourPegs_, width(), baseLine, dh, p, k);
      changed |= QRect(p * q - lay.w0, baseLine - k * dh - 1, lay.eraserWidth, dh + 1);
    }
  }
  for (int p = 1; p <= kPegRows; ++p) {
    const auto& t = touched_[static_cast<unsigned>(p - 1)];
    if (t.none()) continue;
    const int count = std::clamp(s.count(p), 0, kPegSlots - 1);
    for (int k = 1; k <= count; ++k) {
      if (!t.test(static_cast<unsigned>(k))) continue;
      const int d = s.peg(p)[static_cast<unsigned>(k)];
      drawDiskInSlot(canvas_, directFourPegs_, width(), baseLine, dh, s.DiskWidthStep, s.ColorStep, p, k, d);
      changed |= QRect(p * q - lay.w0, baseLine - k * dh, lay.eraserWidth, dh);
    }
  }
  dropDirect();
  return changed & screen_.rect();
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  p.drawImage(r, screen_, r);
}

void BoardView::mousePressEvent(QMouseEvent* event) { emit mouseDown(event->position().toPoint().x()); }

// The second press of a double click is a click of its own.
void BoardView::mouseDoubleClickEvent(QMouseEvent* event) { emit mouseDown(event->position().toPoint().x()); }

}  // namespace hanoi
