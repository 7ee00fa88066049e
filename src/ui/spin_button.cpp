// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/spin_button.h"

#include <QKeyEvent>
#include <QToolButton>

namespace hanoi {

SpinButton::SpinButton(int minimum, int maximum, int position, QLineEdit* buddy, QWidget* parent)
    : QWidget(parent), min_(minimum), max_(maximum), remembered_(position), buddy_(buddy) {
  setFocusPolicy(Qt::NoFocus);  // Tab skips the arrows, as on the classic desktop
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  for (QToolButton* b : {up_, down_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);  // holding an arrow repeats the click; each click counts
    b->setAutoRaise(false);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] { nudge(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { nudge(-1); });
  buddy_->setText(QString::number(position));
  buddy_->installEventFilter(this);
}

bool SpinButton::fieldValue(int* value) const {
  const QString text = buddy_->text();
  if (text.isEmpty()) return false;
  // Whole decimal numbers only, leading zeros allowed, of any length: the
  // value is read digit by digit and given up as soon as it is past the range,
  // so it never grows beyond ten times the maximum.
  qint64 v = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    v = v * 10 + (c.unicode() - u'0');
    if (v > max_) return false;
  }
  if (v < min_) return false;
  *value = static_cast<int>(v);
  return true;
}

int SpinButton::position() {
  int v;
  if (fieldValue(&v)) remembered_ = v;
  return remembered_;
}

void SpinButton::nudge(int delta) {
  const int before = remembered_;
  int start;
  if (!fieldValue(&start)) start = remembered_;
  const int next = std::clamp(start + delta, min_, max_);
  buddy_->setText(QString::number(next));
  if (next != before) {
    remembered_ = next;
    emit clicked();
  }
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      nudge(key == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace hanoi
