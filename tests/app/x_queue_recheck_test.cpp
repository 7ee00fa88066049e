// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Before the event loop sleeps, it is sent round once more after passes that
// did something, and never while it has nothing to do.
#include "app/x_queue_recheck.h"

#include <gtest/gtest.h>
#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include "support/test_app.h"

namespace hanoi::test {
namespace {

class XQueueRecheckTest : public ::testing::Test {
 protected:
  // Runs the loop until `ms` have passed on its clock, and counts the times it
  // was about to sleep.
  int runFor(int ms) {
    int sleeps = 0;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto counted = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++sleeps; });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counted);
    return sleeps;
  }

  QApplication& app_ = app();
};

TEST_F(XQueueRecheckTest, AnIdleLoopSleepsInsteadOfSpinning) {
  XQueueRecheck recheck(QAbstractEventDispatcher::instance());
  runFor(50);  // whatever the start left
  const long before = recheck.rechecks();
  // 300 ms with nothing to do: the timer's end and the start, each followed
  // by one more look, not a loop that goes round on its own.
  const int sleeps = runFor(300);
  EXPECT_LE(recheck.rechecks() - before, 4);
  EXPECT_LE(sleeps, 10);
}

TEST_F(XQueueRecheckTest, EveryWakeIsFollowedByOneMoreLookBeforeTheLoopSleeps) {
  XQueueRecheck recheck(QAbstractEventDispatcher::instance());
  runFor(50);
  int handled = 0;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] { ++handled; });
  ticks.start(20);
  const long before = recheck.rechecks();
  runFor(400);
  ticks.stop();
  ASSERT_GE(handled, 5);
  // Each tick woke the loop from its sleep: each needs its look before the next sleep.
  EXPECT_GE(recheck.rechecks() - before, handled);
  EXPECT_LE(recheck.rechecks() - before, 2 * handled + 4);
}

TEST_F(XQueueRecheckTest, GoneWithItsObjectTheLoopIsLeftAsItWas) {
  long rechecks = 0;
  {
    XQueueRecheck recheck(QAbstractEventDispatcher::instance());
    runFor(50);
    rechecks = recheck.rechecks();
  }
  EXPECT_GE(rechecks, 1);
  // Without it the idle loop still sleeps, and nothing calls into the gone object.
  EXPECT_LE(runFor(200), 10);
}

}  // namespace
}  // namespace hanoi::test
