// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/accessibility.h"

#include <QAccessible>

#include "ui/announcer.h"
#include "ui/move_list_accessible.h"
#include "ui/value_label.h"

namespace hanoi {

void installAccessibility() {
  QAccessible::installFactory(moveListAccessibleFactory);
  QAccessible::installFactory(valueLabelAccessibleFactory);
  QAccessible::installFactory(announcerAccessibleFactory);
}

}  // namespace hanoi
