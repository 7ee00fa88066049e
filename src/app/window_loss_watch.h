// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace hanoi {

// Ends the program when another X client destroys the window (rather than
// asking it to close): the window is closed as by its close box, so a solve
// run under way stops first (see closeToEnd).
class WindowLossWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit WindowLossWatch(QWidget* window);
  ~WindowLossWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // For tests only.
  bool windowLost() const { return lost_; }

 private:
  QPointer<QWidget> window_;
  bool lost_ = false;
};

}  // namespace hanoi
