// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QApplication>
#include <clocale>

#include "ui/accessibility.h"

namespace hanoi::test {

// One QApplication for the whole test binary, on the platform the environment
// names (offscreen under CTest).
inline QApplication& app() {
  static int argc = 1;
  static char name[] = "hanoi_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    auto* a = new QApplication(argc, argv);
    installAccessibility();
    std::setlocale(LC_ALL, "C.UTF-8");
    return a;
  }();
  return *instance;
}

}  // namespace hanoi::test
