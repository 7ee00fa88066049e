// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Writes the program's icon at one size as a PNG file, for installing.
// Usage: render_icon SIZE FILE.png
#include <QImage>
#include <QString>
#include <cstdio>

#include "render/app_icon.h"

int main(int argc, char** argv) {
  bool ok = false;
  const int size = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 0;
  if (!ok || size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: render_icon SIZE FILE.png  (SIZE 16..1024)\n");
    return 2;
  }
  if (!hanoi::makeAppIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
