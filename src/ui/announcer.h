// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>
#include <QWidget>

class QAccessibleInterface;

namespace hanoi {

// What the window says to a screen reader that no control shows as text of
// its own: «Пауза», «Продолжение», a move made by N or by the hint, the board after
// a take-back. An empty widget of no size, so nothing of it is seen or
// reached by Tab or the mouse. A reader sees a notification in a status bar
// (its holder): each text is the notification showing anew, which Orca 43
// speaks as it is, wherever the focus is (with no role name, being in a
// status bar). From Qt 6.8 on, each text is Qt's own announcement instead.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* window);
  // Does nothing while no screen reader is there.
  void say(const QString& text);

  // One input of the user's: a second text said while it is handled joins
  // the first in the notification's words (a tower built by the hint's move
  // after that move). Orca 43 reads the words when it gets round to the
  // event, and would hear only the last text, once.
  class Input {
   public:
    explicit Input(Announcer* a) : a_(a) { ++a_->inputs_; }
    ~Input() {
      if (--a_->inputs_ == 0) a_->saidInInput_.clear();
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

   private:
    Announcer* a_;
  };

 private:
  int inputs_ = 0;
  QString saidInInput_;
};

// The announcer's holder, a status bar to a reader.
class AnnouncerBar : public QWidget {
  Q_OBJECT
 public:
  explicit AnnouncerBar(QWidget* window);
};

// The accessibility factory (QAccessible::InterfaceFactory) that gives the
// announcer and its holder their roles; installAccessibility() installs it.
QAccessibleInterface* announcerAccessibleFactory(const QString& className, QObject* object);

}  // namespace hanoi
