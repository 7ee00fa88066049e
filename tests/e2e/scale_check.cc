// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Looks at the program's window at a scale: waits until it is SCALE times
// 1008 x 684 and its picture stands still, then either keeps the board's
// picture (at scale 1) or checks that the board is the kept picture with each
// pixel a SCALE x SCALE square, outside the band of the peg letters; the
// letters there are drawn at the device's resolution, FACTOR times as tall as
// at scale 1 (the desktop's own factor: their size in points stays).
// Usage: scale_check WINDOW_ID SCALE keep|compare FILE.png [FACTOR]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cmath>
#include <cstdio>

#include "core/constants.h"
#include "ui/window_layout.h"

namespace {

constexpr int kTimeoutMs = 30000;
// The letters' cells, in the board's logical rows, with room for their ink.
constexpr int kLettersTop = hanoi::kStockBoardHeight - hanoi::kLetterDy - 6;
constexpr int kLettersBottom = kLettersTop + 40;

// The height of the letters' ink, in the image's pixels: the dark rows below
// the base (whose edge lies just above the letters' cells).
int inkHeight(const QImage& board, int k) {
  int top = -1, bottom = -1;
  for (int y = (hanoi::kStockBoardHeight - hanoi::kLetterDy - 3) * k; y < kLettersBottom * k; ++y)
    for (int x = 0; x < board.width(); ++x)
      if (qGray(board.pixel(x, y)) < 100) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

QImage grab(WId id) {
  return QGuiApplication::primaryScreen()->grabWindow(id).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: scale_check WINDOW_ID SCALE keep|compare FILE.png\n");
    return 2;
  }
  // This process's own pixels are the server's, whatever the desktop's scale.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication app(argc, argv);
  const WId id = static_cast<WId>(QString::fromLatin1(argv[1]).toULongLong(nullptr, 0));
  const int k = QString::fromLatin1(argv[2]).toInt();
  const QString mode = QString::fromLatin1(argv[3]), file = QString::fromLocal8Bit(argv[4]);
  const QSize want(hanoi::kClientWidth * k, hanoi::kClientHeight * k);
  QElapsedTimer clock;
  clock.start();
  QImage img, last;
  // The first board is drawn once the window shows: the same picture twice,
  // 300 ms apart, is the one that stays.
  do {
    last = img;
    QThread::msleep(300);
    img = grab(id);
  } while ((img.size() != want || img != last) && clock.elapsed() < kTimeoutMs);
  if (img.size() != want) {
    std::fprintf(stderr, "window %dx%d, want %dx%d\n", img.width(), img.height(), want.width(), want.height());
    return 1;
  }
  const QImage board = img.copy(hanoi::kPanelWidth * k, 0, hanoi::kStockBoardWidth * k, hanoi::kStockBoardHeight * k);
  if (mode == QLatin1String("keep")) return board.save(file, "PNG") ? 0 : 1;
  const QImage ref = QImage(file).convertToFormat(QImage::Format_RGB32);
  if (ref.size() != board.size() / k) {
    std::fprintf(stderr, "the kept picture is %dx%d\n", ref.width(), ref.height());
    return 1;
  }
  int differ = 0;
  for (int y = 0; y < board.height(); ++y) {
    if (y / k >= kLettersTop && y / k < kLettersBottom) continue;
    for (int x = 0; x < board.width(); ++x) {
      if (board.pixel(x, y) == ref.pixel(x / k, y / k)) continue;
      if (differ++ == 0)
        std::fprintf(stderr, "board pixel (%d, %d) is %06x, the scale-1 one %06x\n", x, y, board.pixel(x, y) & 0xFFFFFF,
                     ref.pixel(x / k, y / k) & 0xFFFFFF);
    }
  }
  if (differ > 0) {
    std::fprintf(stderr, "%d device pixels differ\n", differ);
    return 1;
  }
  // The letters are drawn at the device's resolution, not blown up: somewhere
  // in their band a k x k square is not of one colour.
  bool finer = k == 1;
  for (int y = kLettersTop * k; y < kLettersBottom * k && !finer; y += k)
    for (int x = 0; x < board.width() && !finer; x += k)
      for (int i = 0; i < k * k && !finer; ++i) finer = board.pixel(x + i % k, y + i / k) != board.pixel(x, y);
  if (!finer) {
    std::fprintf(stderr, "the peg letters are blown up, not drawn at the device's resolution\n");
    return 1;
  }
  const double factor = argc > 5 ? QString::fromLatin1(argv[5]).toDouble() : k;
  const int one = inkHeight(ref, 1), here = inkHeight(board, k);
  if (one == 0 || std::abs(here - factor * one) > factor + 1) {
    std::fprintf(stderr, "the letters are %d pixels tall, at scale 1 %d: want %g times\n", here, one, factor);
    return 1;
  }
  std::printf("window %dx%d: the board is the scale-1 board with each pixel a %dx%d square, letters %d px (%d)\n",
              img.width(), img.height(), k, k, here, one);
  return 0;
}
