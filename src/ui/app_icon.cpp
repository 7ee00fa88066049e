#include "ui/app_icon.h"

#include <QHash>
#include <QPainter>

#include "core/constants.h"
#include "render/board_painter.h"
#include "ui/window_layout.h"

namespace hanoi {

QImage makeAppIcon() {
  QImage img(kIconSize, kIconSize, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(Qt::black);
  // Base platform and three pegs in the board's colours.
  p.setBrush(QColor::fromRgb(kBaseColor));
  p.drawRoundedRect(QRect(2, 52, 59, 8), 3, 3);
  p.setBrush(QColor::fromRgb(kPegColor));
  for (int x : {12, 31, 50}) p.drawRect(x - 2, 14, 4, 38);
  // A tower of five disks on the left peg, yellow to blue as on the board.
  const int colorStep = 255 / (5 + 2);
  for (int d = 1; d <= 5; ++d) {
    p.setBrush(QColor::fromRgb(DiskColor(d, colorStep)));
    const int half = 12 - d * 2;
    p.drawRect(12 - half, 52 - d * 7, 2 * half, 6);
  }
  // One disk on its way to the right peg.
  p.setBrush(QColor::fromRgb(DiskColor(6, colorStep)));
  p.drawRect(43, 45, 14, 6);
  p.end();
  // A palette of exactly the colours drawn (a handful, transparency included);
  // Qt's own conversion would map them onto a fixed web palette.
  QImage out(kIconSize, kIconSize, QImage::Format_Indexed8);
  QList<QRgb> table;
  QHash<QRgb, int> index;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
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
