// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/window_loss_watch.h"

#include <xcb/xcb.h>
#include <QCoreApplication>

#include "app/close_to_end.h"

namespace hanoi {

// Filters the native events Qt passes through the application and, at the first X DestroyNotify
// naming the watched window, queues closeToEnd() for it. The application object must exist before
// the constructor runs.
WindowLossWatch::WindowLossWatch(QWidget* window) : window_(window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool WindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (lost_ || !window_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client sent; masking it matches both kinds.
  if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
  // Unlike winId(), internalWinId() creates no native window; it is 0 while there is none.
  if (window_->internalWinId() == 0 || destroyed->window != window_->internalWinId()) return false;
  lost_ = true;
  // Close outside the platform's event dispatch, as a close request would.
  QWidget* window = window_;
  // As context object, the window cancels the queued call if it is deleted first.
  QMetaObject::invokeMethod(
      window, [window] { closeToEnd(window); }, Qt::QueuedConnection);
  return false;
}

}  // namespace hanoi
