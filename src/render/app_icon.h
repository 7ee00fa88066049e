// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QImage>

namespace hanoi {

// The size the icon is drawn for; other sizes scale the same drawing.
inline constexpr int kAppIconSize = 64;

// The program's icon: a small tower on three pegs, size x size pixels in a
// palette of the few colours drawn (at most 256).
QImage makeAppIcon(int size = kAppIconSize);

}  // namespace hanoi
