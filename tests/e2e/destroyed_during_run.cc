// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// In a real X server: the window is destroyed by another X client while a
// solve run is under way. The run must stop without finishing, its finish
// must run, and the event loop must end, as after a close during a run.
// Usage: destroyed_during_run   (prints "run stopped after N moves" on success)
#include <xcb/xcb.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "app/window_loss_watch.h"
#include "ui/main_window.h"

namespace {

// Destroys the window over a connection of its own, as another program would.
bool destroyFromOutside(WId window) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return false;
  xcb_generic_error_t* error = xcb_request_check(c, xcb_destroy_window_checked(c, static_cast<xcb_window_t>(window)));
  const bool ok = error == nullptr;
  std::free(error);
  xcb_disconnect(c);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "needs the xcb platform\n");
    return 2;
  }
  hanoi::MainWindow window;
  hanoi::WindowLossWatch watch(&window);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "window not shown\n");
    return 2;
  }
  // A run far too long to end by itself: 2^20 - 1 moves with a pause each.
  auto* solveButton = window.findChild<QPushButton*>(QStringLiteral("Button2"));
  window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("20"));
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  bool destroyed = false, failed = false;
  window.setPassHook([&] {
    if (destroyed || window.state().game.MoveCount < 3) return;
    destroyed = true;
    failed = !destroyFromOutside(window.winId());
  });
  QMetaObject::invokeMethod(solveButton, &QPushButton::click, Qt::QueuedConnection);
  app.exec();  // returns only when the program would end

  const auto& s = window.state();
  int status = 0;
  auto expect = [&status](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "FAILED: %s\n", what);
      status = 1;
    }
  };
  expect(destroyed && !failed, "the window was destroyed during the run");
  expect(watch.windowLost(), "the loss of the window was noticed");
  expect(!s.run.running() && s.SolverIdle(), "the run has ended");
  expect(s.game.MoveCount < s.game.MinMoves, "the run stopped before its end");
  expect(solveButton->text() == QStringLiteral("Решение"), "the run's finish ran");
  if (status == 0) std::printf("run stopped after %lld moves\n", static_cast<long long>(s.game.MoveCount));
  return status;
}
