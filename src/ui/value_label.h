// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QLabel>

class QAccessibleInterface;

namespace hanoi {

// A label that shows a value beside its caption (minimum steps, steps, time,
// share). A screen reader reads it by its own text alone: empty while it is
// empty, the value once there is one, never the caption in its place; the
// caption comes as its label.
class ValueLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // While a run makes its moves the value changes at every pass, faster than
  // a reader takes in: quiet, the label tells a reader nothing (Qt tells of a
  // label's new text only while it has no accessible name) and reads as the
  // value it had when it fell quiet; made loud again, it tells once.
  void setQuiet(bool quiet);

 private:
  bool quiet_ = false;
};

// Pairs a value with its caption for screen readers: the value is labelled by
// the caption, and the caption labels the value. Both must share a parent.
void labelValue(QLabel* caption, ValueLabel* value);

// The accessibility factory (QAccessible::InterfaceFactory) that gives every
// ValueLabel its interface; installAccessibility() installs it.
QAccessibleInterface* valueLabelAccessibleFactory(const QString& className, QObject* object);

}  // namespace hanoi
