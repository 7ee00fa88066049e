// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

namespace hanoi {

// Installs the program's accessibility factories: the move list box's (see
// move_list_accessible.h), the value labels' (see value_label.h) and the
// announcer's (see announcer.h). Call it
// once at start-up, before any window is created.
void installAccessibility();

}  // namespace hanoi
