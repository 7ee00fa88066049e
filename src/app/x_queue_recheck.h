// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>

namespace hanoi {

// Makes the event loop look at Qt's queue of X events once more before it
// sleeps, so no X event waits there for the next input to wake the loop.
//
// Qt's X11 platform reads the server's events in a thread of its own and wakes
// the loop for them; the loop then handles them only in a pass that sees that
// wake. With GLib's loop (Qt 6.4) a pass that runs only posted events (some are
// pending, so it does not wait) marks every wake as seen, also one that came
// from the reader after the pass had decided that X events had nothing to do:
// those events then stay queued while the loop sleeps, until the next input.
// The reader's wake has to come in the short while between the pass's look
// at its sources and its run of the posted events: a burst of keys, each read
// on its own, on a busy machine meets it now and then, and a key, or the
// window manager's ping, then waits until the mouse moves.
//
// Before the loop sleeps after passes that did something, this wakes it once
// (QAbstractEventDispatcher::wakeUp): a pass that sees a wake handles the X
// events too. When that pass was the only one since the wake, the loop then
// sleeps: an idle program costs nothing.
//
// Seen with Qt 6.4.2 (Debian 12's), its xcb platform on the GLib dispatcher;
// not looked for in other versions. It can go once the Qt the program is
// built with no longer loses the wake: tests/app/x_queue_wake_test.cpp plays
// the lost wake out on Qt's own GLib loop; when its first test passes with
// the XQueueRecheck line removed, this class is no longer needed.
class XQueueRecheck : public QObject {
 public:
  explicit XQueueRecheck(QAbstractEventDispatcher* dispatcher);
  ~XQueueRecheck() override;

  // For tests: how many times the loop was sent round once more.
  long rechecks() const { return rechecks_; }

 private:
  void aboutToBlock();

  QAbstractEventDispatcher* dispatcher_;
  QMetaObject::Connection blockConnection_;
  QMetaObject::Connection awakeConnection_;
  bool rechecking_ = false;
  int passes_ = 0;  // passes since the last wake of ours
  long rechecks_ = 0;
};

}  // namespace hanoi
