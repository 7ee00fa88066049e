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
};

// Pairs a value with its caption for screen readers: the value is labelled by
// the caption, and the caption labels the value. Both must share a parent.
void labelValue(QLabel* caption, ValueLabel* value);

// The accessibility factory (QAccessible::InterfaceFactory) that gives every
// ValueLabel its interface; installAccessibility() installs it.
QAccessibleInterface* valueLabelAccessibleFactory(const QString& className, QObject* object);

}  // namespace hanoi
