// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "render/app_icon.h"

#include <QHash>
#include <QPainter>

#include "core/board_metrics.h"
#include "core/constants.h"
#include "render/board_painter.h"

namespace hanoi {

namespace {

// Draws in the coordinates of the 64-pixel icon; the painter's scale maps
// them (and the outline's width) onto the requested size.
void drawTower(QPainter& p) {
  p.setPen(Qt::black);
  // Base platform and three pegs in the board's colours.
  p.setBrush(QColor::fromRgb(kBaseColor));
  p.drawRoundedRect(QRect(2, 52, 59, 8), 3, 3);
  p.setBrush(QColor::fromRgb(kPegColor));
  for (int x : {12, 31, 50}) p.drawRect(x - 2, 14, 4, 38);
  // A tower of five disks on the left peg, yellow to blue as on the board.
  const int colorStep = boardMetricsFor(5, false, kStockBoardWidth, kStockBoardHeight).ColorStep;
  for (int d = 1; d <= 5; ++d) {
    p.setBrush(QColor::fromRgb(DiskColor(d, colorStep)));
    const int half = 12 - d * 2;
    p.drawRect(12 - half, 52 - d * 7, 2 * half, 6);
  }
  // One disk on its way to the right peg.
  p.setBrush(QColor::fromRgb(DiskColor(6, colorStep)));
  p.drawRect(43, 45, 14, 6);
}

}  // namespace

QImage makeAppIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  if (size != kAppIconSize) p.scale(double(size) / kAppIconSize, double(size) / kAppIconSize);
  drawTower(p);
  p.end();
  // A palette of exactly the colours drawn (a handful, transparency included);
  // Qt's own conversion would map them onto a fixed web palette.
  QImage out(size, size, QImage::Format_Indexed8);
  QList<QRgb> table;
  QHash<QRgb, int> index;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QRgb c = img.pixel(x, y);
      auto it = index.find(c);
      if (it == index.end()) {
        it = index.insert(c, static_cast<int>(table.size()));
        table << c;
      }
      out.scanLine(y)[x] = static_cast<uchar>(*it);
    }
  out.setColorTable(table);
  return out;
}

}  // namespace hanoi
