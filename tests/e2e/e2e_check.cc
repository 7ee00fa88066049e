// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Looks at the program's window in a real X server: waits until the first
// board is on the screen, then checks the client size and a few pixels.
// Usage: e2e_check WINDOW_ID TIMEOUT_MS   (prints "first-board-ms N" on success)
// With E2E_AS_IS=1 it checks the size alone: for a picture of a board in play.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

struct Probe {
  int x, y;
  QRgb rgb;
  const char* what;
};

// Client coordinates: the board starts 193 pixels right of the window's edge.
constexpr Probe kProbes[] = {
    {193 + 400, 570, 0xC0C080, "base platform"}, {193 + 203, 468, 0x80C0C0, "inside peg A"},
    {193 + 199, 468, 0x000000, "edge of peg A"}, {193 + 150, 555, 0xDBDB24, "disk 1"},
    {193 + 500, 300, 0xFFFFFF, "field"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: e2e_check WINDOW_ID TIMEOUT_MS\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const WId id = static_cast<WId>(QString::fromLatin1(argv[1]).toULongLong(nullptr, 0));
  const int timeout = QString::fromLatin1(argv[2]).toInt();
  QElapsedTimer clock;
  clock.start();
  QImage img;
  const Probe* failed = nullptr;
  do {
    img = QGuiApplication::primaryScreen()->grabWindow(id).toImage().convertToFormat(QImage::Format_RGB32);
    failed = nullptr;
    if (img.size() != QSize(1008, 684)) {
      failed = &kProbes[0];
    } else if (qEnvironmentVariableIsEmpty("E2E_AS_IS")) {
      for (const Probe& p : kProbes)
        if ((img.pixel(p.x, p.y) & 0xFFFFFF) != p.rgb) failed = &p;
    }
    if (!failed) break;
    QThread::msleep(5);
  } while (clock.elapsed() < timeout);
  if (failed) {
    std::fprintf(
        stderr, "window %dx%d; %s at (%d,%d) is %06x, want %06x\n", img.width(), img.height(), failed->what, failed->x,
        failed->y,
        img.isNull() ? 0u : (img.valid(failed->x, failed->y) ? img.pixel(failed->x, failed->y) & 0xFFFFFF : 0u),
        failed->rgb);
    return 1;
  }
  // E2E_SAVE=path keeps the grabbed window as a picture for a person to look at.
  if (const QByteArray save = qgetenv("E2E_SAVE"); !save.isEmpty()) img.save(QString::fromLocal8Bit(save));
  std::printf("first-board-ms %lld\n", static_cast<long long>(clock.elapsed()));
  return 0;
}
