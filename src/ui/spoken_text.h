// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>

namespace hanoi {

// A shown text as a screen reader should read it: numbers of 1,000 or more
// are grouped with no-break spaces on the screen, and read as plain numbers
// without them.
inline QString spokenText(QString shown) { return shown.remove(QChar(0x00A0)); }

}  // namespace hanoi
