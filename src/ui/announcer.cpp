// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/announcer.h"

#include <QAccessible>

namespace hanoi {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::say(const QString& text) {
  // The same words twice are still said twice: the name goes through empty.
  if (accessibleName() == text) setAccessibleName(QString());
  setAccessibleName(text);  // tells a reader the name changed
  if (!QAccessible::isActive()) return;
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(this, text);
  QAccessible::updateAccessibility(&announcement);
#endif
}

}  // namespace hanoi
