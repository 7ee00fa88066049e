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

void BoardView::dropDirect() {
  erased_.fill(0);
  touched_.fill(0);
  pending_ = false;
}

QRect BoardView::flushDirect(const PuzzleState& s, const BoardGeometry& g, const QImage& strip) {
  if (!pending_) return {};
  QRect changed;
  const auto area = [](const Box& b) {
    return QRect(QPoint(static_cast<int>(b.x1), static_cast<int>(b.y1)),
                 QPoint(static_cast<int>(b.x2 - 1), static_cast<int>(b.y2 - 1)));
  };
  // Erasures first, then the disks: an eraser band and a disk of another slot
  // never overlap, so this order gives what the moves drew one after another.
  for (int p = 1; p <= kPegRows; ++p) {
    const std::uint64_t er = erased_[static_cast<unsigned>(p - 1)];
    for (int k = 0; k < kPegSlots; ++k) {
      if (!(er >> k & 1U)) continue;
      eraseSlot(canvas_, strip, g, p, k);
      changed |= area(g.eraser(p, k));
    }
  }
  for (int p = 1; p <= kPegRows; ++p) {
    const std::uint64_t t = touched_[static_cast<unsigned>(p - 1)];
    if (t == 0) continue;
    const int count = std::clamp(s.count(p), 0, kPegSlots - 1);
    for (int k = 1; k <= count; ++k) {
      if (!(t >> k & 1U)) continue;
      const int d = s.peg(p)[static_cast<unsigned>(k)];
      drawDiskInSlot(canvas_, g, s.ColorStep, p, k, d);
      changed |= area(g.disk(p, k, d));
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
