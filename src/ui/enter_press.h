// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

class QAbstractButton;

namespace hanoi {

// Makes Enter and the keypad's Enter press the button while it has the focus,
// as Space does (Qt's push buttons take Enter only inside dialogs). A held key's
// repeats press nothing: one press, one click.
void pressOnEnter(QAbstractButton* button);

}  // namespace hanoi
