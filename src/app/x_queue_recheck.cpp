// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/x_queue_recheck.h"

namespace hanoi {

XQueueRecheck::XQueueRecheck(QAbstractEventDispatcher* dispatcher) : dispatcher_(dispatcher) {
  // Direct: the signals come on the loop's own thread, before it sleeps and
  // after each pass.
  blockConnection_ = connect(
      dispatcher_, &QAbstractEventDispatcher::aboutToBlock, this, [this] { aboutToBlock(); }, Qt::DirectConnection);
  awakeConnection_ = connect(
      dispatcher_, &QAbstractEventDispatcher::awake, this, [this] { ++passes_; }, Qt::DirectConnection);
}

XQueueRecheck::~XQueueRecheck() {
  disconnect(blockConnection_);
  disconnect(awakeConnection_);
}

void XQueueRecheck::aboutToBlock() {
  // One pass since our wake, and that pass saw it: nothing can be left over.
  if (rechecking_ && passes_ <= 1) {
    rechecking_ = false;
    return;
  }
  rechecking_ = true;
  passes_ = 0;
  ++rechecks_;
  dispatcher_->wakeUp();
}

}  // namespace hanoi
