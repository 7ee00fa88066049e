// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace hanoi {

// Screen readers see the move list box as a list with one item per entry
// shown: the entry's text, whether it is selected, and its index. Moving the
// selection raises focus and selection events for the new item; a sync raises
// one change event for the whole list, however many entries it brought, so a
// listed run is not slowed down by a screen reader.

// The factory (QAccessible::InterfaceFactory) that gives every MoveListBox this
// interface; installAccessibility() installs it.
QAccessibleInterface* moveListAccessibleFactory(const QString& className, QObject* object);

}  // namespace hanoi
