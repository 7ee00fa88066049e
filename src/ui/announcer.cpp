// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace hanoi {

namespace {

void makeEmpty(QWidget* w) {
  w->setGeometry(0, 0, 0, 0);
  w->setFocusPolicy(Qt::NoFocus);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

AnnouncerBar::AnnouncerBar(QWidget* window) : QWidget(window) { makeEmpty(this); }

Announcer::Announcer(QWidget* window) : QWidget(new AnnouncerBar(window)) {
  setObjectName(QStringLiteral("announcer"));
  makeEmpty(this);
}

void Announcer::say(const QString& text) {
  if (!QAccessible::isActive()) return;
  // The notification shows anew with its words, also when they are those of
  // the last one. Orca 43 speaks neither a name change of an object it does
  // not follow nor Qt 6.4's alert. One event more than needed costs a reader
  // seconds during a run, which answers it only between moves.
  const bool first = saidInInput_.isEmpty();
  const QString words = first ? text : saidInInput_ + QStringLiteral(". ") + text;
  if (inputs_ > 0) saidInInput_ = words;
  setAccessibleName(words);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt 6.8 has an announcement of its own, which Orca 48 speaks as it is
  // (a notification it would introduce by its role), each text on its own.
  QAccessibleAnnouncementEvent announcement(this, text);
  QAccessible::updateAccessibility(&announcement);
#else
  // Within one input the first text's showing stands for them all: the
  // reader asks for the words once this input is handled, and gets them
  // joined. A second showing would be said again, joined.
  if (!first) return;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

QAccessibleInterface* announcerAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(Announcer::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  if (className == QLatin1String(AnnouncerBar::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  return nullptr;
}

}  // namespace hanoi
