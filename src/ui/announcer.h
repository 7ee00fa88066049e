// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>
#include <QWidget>

namespace hanoi {

// What the window says to a screen reader that no control shows as text of
// its own: «Пауза», «Продолжение», a stepped move. An empty widget of no
// size, so nothing of it is seen or reached by Tab or the mouse; a reader
// hears its name change.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* parent);
  void say(const QString& text);
};

}  // namespace hanoi
