// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/enter_press.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace hanoi {

namespace {

// An event filter, owned by the button it watches, turns a plain Enter key press into a click and
// swallows it; other events pass through untouched.
class EnterPress : public QObject {
 public:
  explicit EnterPress(QAbstractButton* button) : QObject(button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that bit is masked out before the test;
    // Ctrl+Enter or Shift+Enter still goes on to the button.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (!key->isAutoRepeat()) button_->click();  // a repeat is taken, and does nothing
    return true;
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

void pressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterPress(button)); }

}  // namespace hanoi
