#include "app/close_to_end.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace hanoi {

namespace {

constexpr char kWatchName[] = "hanoi-end-on-close";

// Ends the event loop when the window it watches is hidden by an accepted close.
class EndOnClose : public QObject {
 public:
  explicit EndOnClose(QWidget* window) : QObject(window) {
    setObjectName(QLatin1String(kWatchName));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) QCoreApplication::quit();
    return false;
  }
};

// Dismisses the open menus and modal boxes, innermost first: a box answers as
// by its Escape key, its nested event loop returns, and the code that opened it
// goes on.
void dismissOpenBoxes() {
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

void closeToEnd(QWidget* window) {
  if (window == nullptr) return;
  if (window->findChild<QObject*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly) == nullptr)
    new EndOnClose(window);
  dismissOpenBoxes();
  window->close();
}

}  // namespace hanoi
