// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/close_to_end.h"

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace hanoi {

namespace {

constexpr char kWatchName[] = "hanoi-end-on-close";
// How soon a drag begun while the window closes from outside is cancelled.
constexpr int kDragStopEveryMs = 50;

// Ends the event loop when the window it watches is hidden by an accepted close.
// Qt's own end after the last window closes is a posted event that any window
// shown before it is handled takes back: a key or a click that came in one
// batch with the close and opens a box (the keys' help, a failed save's error)
// would leave the program running with no window, deaf to the close box and to
// SIGTERM. This end cannot be taken back. The input of that batch still to be
// handled goes nowhere: a closed window starts no run and opens no box.
class EndOnClose : public QObject {
 public:
  explicit EndOnClose(QWidget* window) : QObject(window) {
    setObjectName(QLatin1String(kWatchName));
    window->installEventFilter(this);
  }

  // From now on the window takes no input: it is closing for a reason from
  // outside, and a box opened by input still queued would hold the close up.
  // Nor does a drag begun from now on hold it up: a text field starts one
  // from a timer of its own while it believes the button is down (its
  // auto-scroll after a press on selected text), and the drag's loop, begun
  // after the end was asked for, would wait for a button that never comes up.
  void dropInput() {
    if (droppingInput_) return;
    droppingInput_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    auto* dragStop = new QTimer(this);
    connect(dragStop, &QTimer::timeout, dragStop, [] { QDrag::cancel(); });
    dragStop->start(kDragStopEveryMs);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (droppingInput_ && event->isInputEvent() && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == parent())
      return true;
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) {
      dropInput();
      QCoreApplication::exit(0);
    }
    return false;
  }

 private:
  bool droppingInput_ = false;
};

EndOnClose* watchOf(QWidget* window) {
  // Only the watch carries this name.
  if (QObject* watch = window->findChild<QObject*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly))
    return static_cast<EndOnClose*>(watch);
  return new EndOnClose(window);
}

// Dismisses the open menus and modal boxes, innermost first: a box answers as
// by its Escape key, its nested event loop returns, and the code that opened it
// goes on. A drag under way (text dragged in the memo) is cancelled
// first: it holds a nested loop of its own until the mouse button comes up.
void dismissOpenBoxes() {
  QDrag::cancel();
  for (QWidget* last = nullptr; QWidget* popup = QApplication::activePopupWidget(); last = popup) {
    if (popup == last) return;  // refused to close
    popup->close();
  }
  for (QWidget* last = nullptr; QWidget* modal = QApplication::activeModalWidget(); last = modal) {
    if (modal == last) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
}

}  // namespace

void endOnClose(QWidget* window) {
  if (window != nullptr) watchOf(window);
}

void closeToEnd(QWidget* window) {
  if (window == nullptr) return;
  watchOf(window)->dropInput();
  dismissOpenBoxes();
  window->close();
}

}  // namespace hanoi
