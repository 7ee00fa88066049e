// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once

namespace hanoi {

// Every size of the window is in physical pixels on any screen: switches off
// Qt's high-DPI scaling and drops the environment variables that would scale
// the window anyway. Call before the application object is made. The choice
// of platform (DISPLAY, QT_QPA_PLATFORM) is left alone.
void usePhysicalPixels();

}  // namespace hanoi
