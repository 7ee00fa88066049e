// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

class QWidget;

namespace hanoi {

// F1: the message box «Клавиши» listing every key of the window; Escape or
// Enter closes it. Returns when it is closed.
void showKeysHelp(QWidget* parent);

}  // namespace hanoi
