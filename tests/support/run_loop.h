// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace hanoi::test {

// The application's event loop until it is asked to end; -1 if that never
// happens within `guardMs` (a guard against a hang, not a measure of time).
inline int runLoop(int guardMs = 30000) {
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  giveUp.start(guardMs);
  // Qt's own end after the last window closes is posted: one left over from an
  // earlier loop would end this one, whatever the code under test does.
  QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
  const int status = QCoreApplication::exec();
  QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
  return status;
}

}  // namespace hanoi::test
