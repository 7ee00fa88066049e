// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The lost wake that XQueueRecheck guards against, played out on Qt's GLib
// event loop: a source made as Qt's X11 platform makes the one for the events
// its reader thread queues (ready when the loop saw a wake), and the reader's
// wake coming while a pass runs only posted events. That pass marks the wake
// as seen; without a second look the queued event waits while the loop sleeps.
#include <QtCore/private/qeventdispatcher_glib_p.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include "app/x_queue_recheck.h"
#include "support/test_app.h"

namespace hanoi::test {
namespace {

class LoopPrivate : public QEventDispatcherGlibPrivate {
 public:
  explicit LoopPrivate(GMainContext* context) : QEventDispatcherGlibPrivate(context) {}
};

// Qt's GLib loop on a context of its own; the readiness of X events is the
// same flag Qt's X11 source reads.
class Loop : public QEventDispatcherGlib {
  Q_DECLARE_PRIVATE(Loop)
 public:
  explicit Loop(GMainContext* context) : QEventDispatcherGlib(*new LoopPrivate(context), nullptr) {}
  bool sawWake() { return d_func()->wakeUpCalled; }
  GMainContext* context() { return d_func()->mainContext; }
};

// The X events' source: ready when the loop saw a wake (as Qt's is); its
// dispatch handles every queued event. `wakeDuringCheck` plays the reader
// thread queuing an event and waking the loop just after the pass has
// decided which sources are ready.
struct XSource {
  GSource source;
  Loop* loop;
  int queued;
  int handled;
  bool wakeDuringCheck;
};

gboolean xPrepare(GSource* s, gint*) { return reinterpret_cast<XSource*>(s)->loop->sawWake(); }

gboolean xCheck(GSource* s) {
  auto* x = reinterpret_cast<XSource*>(s);
  if (x->wakeDuringCheck) {
    x->wakeDuringCheck = false;
    ++x->queued;
    x->loop->wakeUp();
  }
  return x->loop->sawWake();
}

gboolean xDispatch(GSource* s, GSourceFunc, gpointer) {
  auto* x = reinterpret_cast<XSource*>(s);
  x->handled += x->queued;
  x->queued = 0;
  return TRUE;
}

GSourceFuncs xFuncs = {xPrepare, xCheck, xDispatch, nullptr, nullptr, nullptr};

gboolean giveUp(gpointer flag) {
  *static_cast<bool*>(flag) = true;
  return FALSE;
}

class XQueueWakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = g_main_context_new();
    loop_ = new Loop(context_);
    x_ = reinterpret_cast<XSource*>(g_source_new(&xFuncs, sizeof(XSource)));
    x_->loop = loop_;
    x_->queued = x_->handled = 0;
    x_->wakeDuringCheck = false;
    g_source_attach(&x_->source, context_);
    // A guard against a loop that would sleep for ever: it wakes it after 3 s.
    GSource* guard = g_timeout_source_new(3000);
    g_source_set_callback(guard, giveUp, &gaveUp_, nullptr);
    g_source_attach(guard, context_);
    g_source_unref(guard);
    // Nothing left over from the start: the loop runs until it would sleep.
    while (loop_->processEvents(QEventLoop::AllEvents)) {
    }
  }
  void TearDown() override {
    g_source_destroy(&x_->source);
    g_source_unref(&x_->source);
    delete loop_;
    g_main_context_unref(context_);
  }

  // A pass with a posted event pending, during which the reader queues one X
  // event; then the loop as QEventLoop::exec runs it, until it handles that
  // event or the guard gives up.
  void lateWakeThenRun() {
    QObject receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    x_->wakeDuringCheck = true;
    loop_->processEvents(QEventLoop::AllEvents);
    ASSERT_FALSE(x_->wakeDuringCheck) << "the pass did not look at the X source";
    while (x_->handled == 0 && !gaveUp_) loop_->processEvents(QEventLoop::WaitForMoreEvents);
  }

  QApplication& app_ = app();
  GMainContext* context_ = nullptr;
  Loop* loop_ = nullptr;
  XSource* x_ = nullptr;
  bool gaveUp_ = false;
};

TEST_F(XQueueWakeTest, AnEventQueuedDuringAPassOfPostedEventsIsHandledBeforeTheLoopSleeps) {
  XQueueRecheck recheck(loop_);
  lateWakeThenRun();
  EXPECT_EQ(x_->handled, 1);
  EXPECT_EQ(x_->queued, 0);
  EXPECT_FALSE(gaveUp_) << "the event waited for the next wake";
}

TEST_F(XQueueWakeTest, TheRecheckLetsTheLoopSleepOnceNothingIsLeft) {
  XQueueRecheck recheck(loop_);
  lateWakeThenRun();
  ASSERT_EQ(x_->handled, 1);
  const long rechecks = recheck.rechecks();
  // Nothing more comes: the loop sleeps until the guard wakes it, with no
  // further look on its own.
  while (!gaveUp_) loop_->processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_LE(recheck.rechecks() - rechecks, 2);
}

}  // namespace
}  // namespace hanoi::test
