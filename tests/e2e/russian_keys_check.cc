// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// On a real X server, the window's letter keys in the Russian layout: the
// keys that carry P, N and Z give Cyrillic letters there, and the window
// knows them by their X key codes. The events are those X delivers for the
// Russian layout: the Cyrillic letter, its key code, its keysym.
// Usage: russian_keys_check   (prints "russian keys work" on success)
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "ui/main_window.h"
#include "x_window_start.h"

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "FAILED: %s\n", what);
  ++failures;
}

// A press and release of the key with X key code `code` that gives `letter`
// (keysym `keysym`) in the Russian layout.
void russianKey(int letter, quint32 code, quint32 keysym, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  const QString text = mods & Qt::ControlModifier ? QString() : QString(QChar(letter)).toLower();
  QKeyEvent press(QEvent::KeyPress, letter, mods, code, keysym, 0, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, letter, mods, code, keysym, 0, text);
  QApplication::sendEvent(target, &release);
}
void keyOfP() { russianKey(0x0417, 33, 0x6fa); }  // З
void keyOfN() { russianKey(0x0422, 57, 0x6f4); }  // Т

}  // namespace

int main(int argc, char** argv) {
  hanoi::test::useScaleOne();
  QApplication app(argc, argv);
  hanoi::MainWindow window;
  if (!hanoi::test::showOnX(window)) return 2;
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "window not active\n");
    return 2;
  }
  auto* solve = window.findChild<QPushButton*>(QStringLiteral("Button2"));
  auto* board = window.findChild<QWidget*>(QStringLiteral("PB1"));
  expect(solve != nullptr && board != nullptr, "controls found");
  if (failures) return 1;
  solve->setFocus();

  // A hand move A to C, then Ctrl with the key of Z (Я): taken back.
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(203, 300));
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(609, 300));
  expect(window.state().game.MoveCount == 1, "the hand move made");
  russianKey(0x042F, 52, 0x6d1, Qt::ControlModifier);
  expect(window.state().game.MoveCount == 0 && window.state().game.count(1) == 5, "Ctrl+Я takes the move back");
  russianKey(0x041D, 29, 0x6ee, Qt::ControlModifier);  // Ctrl with the key of Y (Н)
  expect(window.state().game.MoveCount == 1, "Ctrl+Н makes it again");

  // A run paused by З, advanced by Т, resumed by З.
  window.setPassInterval(std::chrono::microseconds(0));
  bool pressed = false;
  std::int64_t pausedAt = -1, advanced = -1;
  window.setPassHook([&] {
    if (pressed || !window.state().run.running() || window.state().game.MoveCount < 5) return;
    pressed = true;
    keyOfP();
    pausedAt = window.state().game.MoveCount;
    expect(window.state().run.paused(), "З pauses");
    QTimer::singleShot(0, &window, [&] {
      keyOfN();
      QTimer::singleShot(50, &window, [&] {
        advanced = window.state().game.MoveCount;
        expect(window.windowTitle() == QStringLiteral("Ханойская башня — пауза"), "the title while paused");
        keyOfP();
      });
    });
  });
  solve->click();  // returns after the run's first step; the event loop makes the rest
  expect(QTest::qWaitFor([&] { return !window.state().run.running(); }, 30000), "the run ended");
  expect(pressed, "the run reached the key");
  expect(advanced == pausedAt + 1, "Т makes one move");
  expect(window.state().game.MoveCount == 31 && !window.state().run.paused(), "resumed to the end");
  if (failures) return 1;
  std::puts("russian keys work");
  return 0;
}
