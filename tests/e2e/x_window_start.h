// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The start-up of the X drivers that hold the real window in their own
// process: scale 1 whatever the environment says (their clicks and keys aim
// at the window's pixels), and the window shown on the xcb platform.
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>

namespace hanoi::test {

// Before the QApplication is made.
inline void useScaleOne() {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) qunsetenv(name);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

// Shows the window on X and waits until it is exposed. False, after a line on
// standard error, when the platform is not xcb or the window is not shown.
inline bool showOnX(QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "needs the xcb platform, got %s\n", qPrintable(QGuiApplication::platformName()));
    return false;
  }
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "window not shown\n");
    return false;
  }
  return true;
}

}  // namespace hanoi::test
