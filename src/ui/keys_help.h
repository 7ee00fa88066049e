// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

class QWidget;

namespace hanoi {

// F1: the message box «Клавиши», a table of every key of the window (key |
// what it does) grouped by task, made from the key table (window_keys.h) so
// that it cannot disagree with the keys; Escape or Enter closes it. Returns
// when it is closed.
void showKeysHelp(QWidget* parent);

}  // namespace hanoi
